#!/usr/bin/python3
"""The browser build played in headless Chromium, as a player on a phone would: the first menu frame, a tap on
the consent choice (which starts the sound), Play, the first planet, its first stage and Fight, the battle up,
the phone held upright and turned back, then a reload that finds the saved game as it was, and a second tab that
waits until the first one is closed. Taps are real touch events on the page. Pictures of each step go to the shots folder.

Run by scripts/test-web:  page_test.py PAGE_DIR SHOTS_DIR
"""
import functools
import http.server
import json
import os
import shutil
import statistics
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

WIDTH, HEIGHT = 1280, 720
PAGE_BUDGET = 15_000_000   # bytes of the module and its packed files that a phone downloads
REFERENCE_HEIGHT = 1080   # the UI's reference height
SEED = 4


class Failure(Exception):
    pass


def serve(folder):
    """A static file server on a free port of this machine, as any server would serve the page."""
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(Quiet, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for arg in ('--headless=new', '--no-sandbox', '--disable-dev-shm-usage', f'--user-data-dir={profile}',
                f'--window-size={WIDTH},{HEIGHT}', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
                '--disable-background-timer-throttling',
                '--disable-renderer-backgrounding'):
        options.add_argument(arg)
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    driver.set_script_timeout(30)
    # A phone-shaped page of 1280x720 CSS pixels that takes touches.
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                           {'width': WIDTH, 'height': HEIGHT, 'deviceScaleFactor': 1, 'mobile': False})
    driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
    return driver


class Page:
    def __init__(self, driver, url, shots):
        self.driver, self.url, self.shots = driver, url, shots

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait(self, what, check, timeout=30.0):
        end = time.monotonic() + timeout
        while True:
            value = check()
            if value:
                return value
            if time.monotonic() > end:
                raise Failure(f'waited {timeout:.0f} s for {what}')
            time.sleep(0.1)

    def open(self):
        self.driver.get(self.url)
        shown = self.wait('the first frame', lambda: self.js(
            'return (typeof Module === "object" && Module.firstFrameAt) || 0'), timeout=60)
        failed = self.js('return document.getElementById("failed").textContent')
        if failed:
            raise Failure(f'the page says: {failed}')
        return shown

    def scene(self):
        return self.js('return Module.UTF8ToString(Module._lanestrike_scene())')

    def frames(self):
        return self.js('return Module._lanestrike_frames()')

    def store(self):
        return json.loads(self.js('return Module.UTF8ToString(Module._lanestrike_saved_game())'))

    def button_center(self, name):
        """The centre of the named button in CSS pixels, or None while there is no such button to press."""
        return self.js('''
            const found = Module.ccall('lanestrike_button', 'string', ['string'], [arguments[0]]);
            if (!found) return null;
            const [left, bottom, width, height] = found.split(' ').map(Number);
            const page = Module.canvas.getBoundingClientRect();
            const scale = page.height / arguments[1];
            return [page.left + (left + width / 2) * scale, page.top + (arguments[1] - bottom - height / 2) * scale];
        ''', name, REFERENCE_HEIGHT)

    def tap(self, name, then):
        """Taps the button once it is there and still (not sliding in), then waits for `then` to hold."""
        previous = None
        def settled():
            nonlocal previous
            now = self.button_center(name)
            ready = now is not None and now == previous
            previous = now
            return now if ready else None
        x, y = self.wait(f'the button "{name}"', settled)
        point = [{'x': x, 'y': y, 'id': 1}]
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': point})
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})
        self.wait(f'what the tap on "{name}" leads to', then)

    def shot(self, name):
        path = os.path.join(self.shots, name + '.png')
        self.driver.save_screenshot(path)
        print(f'page test: picture {path}')

    def saved_idle(self):
        return self.js('return Module.savedGame.lasting && Module.savedGame.idle()')


def upright(page, turned):
    width, height = (HEIGHT, WIDTH) if turned else (WIDTH, HEIGHT)
    page.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                {'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': False})


def frame_rate(page, seconds=5.0):
    """Frames the game ran per second of the page's own clock, over `seconds`."""
    start_frames, start_ms = page.frames(), page.js('return performance.now()')
    time.sleep(seconds)
    end_frames, end_ms = page.frames(), page.js('return performance.now()')
    return (end_frames - start_frames) * 1000.0 / (end_ms - start_ms)


def play(page):
    first_frame_ms = page.open()
    print(f'page test: first menu frame {first_frame_ms:.0f} ms after the page was asked for')
    if page.scene() != 'Menu':
        raise Failure(f'the first scene is "{page.scene()}", not "Menu"')
    page.shot('1-consent')

    # The browser holds the sound until a touch has ended.
    sound = 'const c = Module.SDL2 && Module.SDL2.audioContext; return c ? c.state : "none"'
    before = page.js(sound)
    page.tap('Personalizedads', lambda: page.button_center('PlayBtnClicked'))
    page.wait('the sound to start after the first touch', lambda: page.js(sound) == 'running', 10)
    print(f'page test: sound {before} before the first touch, running after it')
    page.shot('2-menu')
    page.tap('PlayBtnClicked', lambda: page.button_center('selectBtn'))
    page.tap('selectBtn', lambda: page.button_center('StageButton0'))
    page.shot('3-stages')
    page.tap('StageButton0', lambda: page.button_center('LoadPopUpChoose'))
    page.tap('LoadPopUpChoose', lambda: page.button_center('LoadSceenPlay'))
    page.shot('4-heroes')
    page.tap('LoadSceenPlay', lambda: page.scene() == 'PlayTest')
    page.wait('the battle to run', lambda: page.frames() > 0 and page.button_center('Skill1'))
    fps = frame_rate(page)
    print(f'page test: the battle ran {fps:.1f} frames a second at {WIDTH}x{HEIGHT}')
    page.shot('5-battle')

    # A phone turned upright: the page asks to turn it back and the game waits; turned back, it goes on.
    upright(page, True)
    page.wait('the hint to turn the phone', lambda: page.js(
        'return getComputedStyle(document.getElementById("turn")).display !== "none"'), 10)

    def still():
        frames = page.frames()
        time.sleep(0.3)
        return page.frames() == frames
    page.wait('the game to hold while upright', still, 10)
    before = page.frames()
    time.sleep(1)
    if page.frames() != before:
        raise Failure('the game ran on while the phone was held upright')
    page.shot('6-upright')
    upright(page, False)
    page.wait('the game to go on once turned back', lambda: page.frames() > before + 10, 10)

    page.wait('the saved game to be written back', page.saved_idle, 10)
    saved = page.store()
    if not saved:
        raise Failure('nothing was saved')
    page.driver.refresh()
    page.open()
    page.shot('7-reloaded')
    after = page.store()
    lost = {key: value for key, value in saved.items() if after.get(key) != value}
    if lost:
        raise Failure(f'a reload lost part of the saved game: {lost} (after it: {after})')
    if page.button_center('Personalizedads'):
        raise Failure('the consent choice was asked again after a reload')
    print(f'page test: the saved game came back whole after a reload ({len(saved)} keys)')
    second_tab(page, after)
    return first_frame_ms, fps


def second_tab(page, saved):
    """The game opened in a second tab waits, saying why, while the first one runs, and starts with the saved game
    once the first tab is closed."""
    driver = page.driver
    first = driver.current_window_handle
    driver.switch_to.new_window('tab')
    upright(page, False)
    driver.get(page.url)
    page.wait('the second tab to say the game is open in another one', lambda: page.js(
        'return getComputedStyle(document.getElementById("elsewhere")).display !== "none"'), 10)
    time.sleep(1)
    if page.js('return (typeof Module === "object" && Module.firstFrameAt) || 0'):
        raise Failure('a second tab ran the game beside the first one')
    page.shot('8-second-tab')
    second = driver.current_window_handle
    driver.switch_to.window(first)
    driver.close()
    driver.switch_to.window(second)
    page.open()
    page.wait('the saved game in the second tab', lambda: page.store() == saved, 10)
    if page.js('return getComputedStyle(document.getElementById("elsewhere")).display') != 'none':
        raise Failure('the second tab still says the game is open elsewhere after the first one closed')
    print('page test: a second tab waited while the first one ran, then started with the saved game')


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder, shots = sys.argv[1:]
    os.makedirs(shots, exist_ok=True)
    size = sum(os.path.getsize(os.path.join(folder, name)) for name in ('index.html', 'index.js', 'index.wasm', 'index.data'))
    if size > PAGE_BUDGET:
        print(f'page test: FAILED: the page is {size:,} bytes, over its budget of {PAGE_BUDGET:,}: '
              'keep large files out of assets/, or make room')
        sys.exit(1)
    print(f'page test: the page is {size:,} bytes (budget {PAGE_BUDGET:,})')
    server = serve(folder)
    url = f'http://127.0.0.1:{server.server_address[1]}/?seed={SEED}'
    profile = tempfile.mkdtemp(prefix='lanestrike-browser-')
    driver = browser(profile)
    try:
        play(Page(driver, url, shots))
        print('page test: passed')
    except Failure as failure:
        print(f'page test: FAILED: {failure}')
        try:
            Page(driver, url, shots).shot('failed')
            for entry in driver.get_log('browser')[-40:]:
                print('  browser:', entry['message'])
        except Exception:
            pass
        sys.exit(1)
    finally:
        driver.quit()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == '__main__':
    main()
