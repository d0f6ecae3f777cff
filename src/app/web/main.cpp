// The game in a browser page. The page passes its address's query as options (`?seed=4&autoplay` is
// `--seed 4 --autoplay`); the saved game lives in /save, a file system the page keeps in the browser's
// lasting storage (web/storage.js reads it in before main and writes it back when told). The browser calls
// the frames: main starts the game and returns, and each animation frame runs one.
#include "app/App.h"
#include "app/CommandLine.h"
#include "app/FrameLoop.h"
#include "app/Game.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/NotifyingPreferenceStore.h"
#include "platform/prefs/PreferencesJson.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiLayout.h"

#include <emscripten.h>

#include <cstdint>
#include <iostream>
#include <random>
#include <string>

namespace {

constexpr const char* saveFolder = "/save";

// Written back after every committed write; a write while one is under way is taken by one more after it.
EM_JS(void, flushSavedGame, (), { Module.savedGame.flush(); });
EM_JS(bool, savedGameIsLasting, (), { return Module.savedGame.lasting; });
EM_JS(void, reportFirstFrame, (), { Module.firstFrameAt = performance.now(); });

struct Page {
    std::unique_ptr<app::App> app;   // holds the data folder for the page's life
    std::unique_ptr<app::App::Session> session;
    bool firstFrameShown = false;
};

void animationFrame(void* data) {
    auto* page = static_cast<Page*>(data);
    if (!page->session->loop->animationFrame()) {
        emscripten_cancel_main_loop();
        delete page;   // closes the store; everything in it is already written back
        return;
    }
    if (!page->firstFrameShown && page->session->game->runtime().clock().frameCount > 0) {
        page->firstFrameShown = true;
        reportFirstFrame();
    }
}

// The options a page may give: the rest end a run, and a page runs until it is closed.
std::string refused(const app::AppOptions& options) {
    if (options.headless) return "--headless";
    if (options.frames) return "--frames or --seconds";
    if (options.script) return "--script";
    if (options.screenshot) return "--screenshot";
    if (options.dumpPrefs) return "--dump-prefs";
    if (options.help) return "--help";
    return "";
}

}  // namespace

// What the page's test reads: the frames run, the loaded scene, the saved game, and where a button is.
extern "C" {

EMSCRIPTEN_KEEPALIVE double lanestrike_frames() {
    return static_cast<double>(engine::Runtime::current().clock().frameCount);
}

EMSCRIPTEN_KEEPALIVE const char* lanestrike_scene() { return engine::Runtime::current().sceneName().c_str(); }

// Every saved key and its value as one JSON object, as --dump-prefs prints them.
EMSCRIPTEN_KEEPALIVE const char* lanestrike_saved_game() {
    static std::string answer;
    answer = engine::dumpPreferencesJson(engine::Runtime::current().prefs());
    return answer.c_str();
}

// The active, interactable button named `name` as "left bottom width height" in the UI's reference pixels
// (1080 high, from the bottom left), or "" when there is none.
EMSCRIPTEN_KEEPALIVE const char* lanestrike_button(const char* name) {
    static std::string answer;
    answer.clear();
    engine::SceneObject* object = engine::Runtime::current().find(name);
    const engine::ui::Button* button = object ? object->get<engine::ui::Button>() : nullptr;
    if (button && button->interactable) {
        const engine::Rect r = engine::ui::UiLayout::rectOf(*object);
        answer = std::to_string(r.left()) + " " + std::to_string(r.bottom()) + " " + std::to_string(r.size.x) + " " +
                 std::to_string(r.size.y);
    }
    return answer.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
    app::CommandLine::Result parsed = app::CommandLine::parse(argc, argv);
    if (parsed.ok() && !refused(parsed.options).empty())
        parsed.error = refused(parsed.options) + " is for the desktop program; a page runs until it is closed";
    if (!parsed.ok()) {
        std::cerr << "lanestrike: " << parsed.error << '\n';
        return app::App::badInput;
    }
    app::AppOptions options = std::move(parsed.options);
    if (!options.dataDir) options.dataDir = saveFolder;
    const std::uint32_t seed = options.seed.value_or(std::random_device{}());
    const bool lasting = options.dataDir->string() == saveFolder && savedGameIsLasting();
    if (!lasting)
        std::cerr << "lanestrike: warning: this browser keeps no lasting storage for the page; this run keeps its "
                     "progress in memory and saves nothing\n";

    auto page = std::make_unique<Page>();
    page->app = std::make_unique<app::App>(std::move(options), std::cout, std::cerr);
    int failure = app::App::done;
    std::unique_ptr<engine::PreferenceStore> store = page->app->openStore(failure);
    if (!store) return failure;
    if (lasting) store = std::make_unique<engine::NotifyingPreferenceStore>(std::move(store), flushSavedGame);
    page->session = page->app->start(std::move(store), seed);
    if (!page->session) return app::App::cannotRun;
    emscripten_set_main_loop_arg(animationFrame, page.release(), 0, false);
    return app::App::done;
}
