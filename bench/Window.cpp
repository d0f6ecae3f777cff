// The game in a real window, as a player meets it. Needs a display (an X server; Xvfb will do) and is
// skipped without one. Sound goes to SDL's silent driver and the simulated ads close themselves after a
// second, as nobody is there to tap.
//
//   BM_WindowedStart/R/C  the program's whole set-up (store, sound bank, audio device, ads, scenes), the
//                         window and its renderer opened, the first "Menu" frame run, drawn and shown; R 0
//                         with the renderer the shell chooses for this machine, 1 with SDL's accelerated
//                         OpenGL renderer, whatever OpenGL there is (on X11 through GLX, SDL's default and the
//                         shell's), 2 the same through EGL, named as a player may name it; C 0
//                         without the disk cache of pictures, 1 with an empty one (a first launch), 2 with one
//                         an earlier start filled
//   BM_OpenGlFloor/R      SDL alone, no game: video started, a window, the OpenGL renderer (Mesa's context),
//                         one picture blended and shown, R as above (1 GLX, 2 EGL); counters give each step.
//                         What BM_WindowedStart/R/* cannot go under
//   BM_Launch/R/W         the game program started afresh, to its first frame shown (see there)
//   BM_LaunchFloor/R/W    the same for a program of SDL alone: what BM_Launch cannot go under
//   BM_WindowedBattle/W/H/S/R  S seconds of game time of the built-in player's battles (the first stage, played
//                         again at each end), frames run back to back at a 1/60 s step in a W×H window,
//                         renderer R as above; counters give the frame times, wall and the frame thread's
//                         CPU (p50, p99, max, frames over 16.7 ms), how many frames waited for a picture to
//                         be rasterised (frames_held) and how many of the slow ones did (over16.7_held, each
//                         also named on stderr by its index: frame 0 is the start's), and the histograms go to
//                         stderr. Give each run a display
//                         of its own: a window that loses the focus pauses.
//   BM_WindowedMenuWay/W/H/S  a player's way to a battle through the menu (consent, Play, the planets, the
//                         stages, a stage's panel, the heroes, Fight), then S seconds of it, at 60 Hz in a W×H
//                         window, pictures from a warmed disk cache: the slowest frame as each panel opens

#include "app/Game.h"
#include "platform/sdl/AdOverlay.h"
#include "platform/sdl/DesktopShell.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/ui/UiLayout.h"
#include "probe/FloorFrame.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double frame = engine::sdl::DesktopShell::frameSeconds60;

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

bool haveDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY")) return true;
    state.SkipWithError("no display: run under an X server (xvfb-run)");
    return false;
}

// The renderer as BM_WindowedStart's R names it.
void setUp(long renderer) {
    engine::sdl::SdlLibraries::prepareProcess();   // as the game's main does
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LANESTRIKE_AD_AUTO_CLOSE_SECONDS", "1", 1);
    const bool openGl = renderer != 0;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, openGl ? "opengl" : "");
    if (openGl) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
    // As a player who names the way.
    if (renderer == 2)
        setenv(SDL_HINT_VIDEO_X11_FORCE_EGL, "1", 1);
    else
        unsetenv(SDL_HINT_VIDEO_X11_FORCE_EGL);
}

struct Played {
    std::unique_ptr<app::Game> game;
    std::unique_ptr<engine::sdl::DesktopShell> shell;

    // In the order the game starts (App::start): the scenes' files read while the window opens.
    Played(int width, int height, bool autoplay, std::filesystem::path pictureCache = {}) {
        auto files = app::Game::readSceneFiles();
        app::GameSetup setup;
        setup.options.autoplay = autoplay;
        setup.deferScenes = true;
        game = std::make_unique<app::Game>(std::move(setup));
        shell = std::make_unique<engine::sdl::DesktopShell>(
            game->runtime(), engine::sdl::ShellConfig{.width = width, .height = height, .pictureCache = std::move(pictureCache)});
        shell->setOverlay(engine::sdl::AdOverlay::hooks(game->ads()));
        if (std::string error; !shell->open(error)) std::fprintf(stderr, "%s\n", error.c_str());
        game->startScenes(files.get());
    }
    bool step() {
        game->ads().tick(frame);
        return shell->step(frame);
    }
};

void BM_WindowedStart(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    setUp(state.range(0));
    const long cache = state.range(1);
    const std::filesystem::path folder =
        cache ? std::filesystem::temp_directory_path() / ("lanestrike-bench-pictures-" + std::to_string(getpid()))
              : std::filesystem::path{};
    std::error_code ignored;
    if (cache) std::filesystem::remove_all(folder, ignored);
    if (cache == 2) {
        // A first launch that ran for two seconds: its workers have kept every picture the menu asked for.
        Played first(1280, 720, false, folder);
        for (int i = 0; i < 120; ++i) first.step();
    }
    for (auto _ : state) {
        if (cache == 1) std::filesystem::remove_all(folder, ignored);
        const auto start = Clock::now();
        {
            Played played(1280, 720, false, folder);
            played.step();
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        }
    }
    if (cache) std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_WindowedStart)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// What SDL's OpenGL renderer costs here before the game draws anything of its own: SDL's video started, a
// window made, the renderer (the OpenGL context) made, and one picture drawn blended over a cleared window
// and shown, as a first frame does. The floor under BM_WindowedStart/R/*.
void BM_OpenGlFloor(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    setUp(state.range(0));
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, state.range(0) == 2 ? "1" : "0");
    double video = 0, window = 0, renderer = 0, drawn = 0;
    const auto ms = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); };
    for (auto _ : state) {
        const auto start = Clock::now();
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        const auto videoUp = Clock::now();
        SDL_Window* w = SDL_CreateWindow("Lanestrike", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
        const auto windowUp = Clock::now();
        SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
        const auto rendererUp = Clock::now();
        if (r) drawFloorFrame(*r);
        const auto shown = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
        video += ms(start, videoUp);
        window += ms(videoUp, windowUp);
        renderer += ms(windowUp, rendererUp);
        drawn += ms(rendererUp, shown);
        if (r) SDL_DestroyRenderer(r);
        if (w) SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["video_ms"] = video / n;
    state.counters["window_ms"] = window / n;
    state.counters["renderer_ms"] = renderer / n;
    state.counters["first_draw_ms"] = drawn / n;
}
BENCHMARK(BM_OpenGlFloor)->Arg(1)->Arg(2)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// A program started afresh with `environment` added to this one's (and the names in it replaced), up to its
// first present's return (told by a small library loaded into it, bench/probe) and to its end: milliseconds
// from just before it starts, or nothing when it failed or showed no frame.
std::optional<std::pair<double, double>> launchToFirstPresent(std::vector<std::string> argv,
                                                              const std::vector<std::string>& environment) {
    std::vector<std::string> entries;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        const bool replaced = std::any_of(environment.begin(), environment.end(), [&](const std::string& added) {
            return entry.substr(0, added.find('=') + 1) == added.substr(0, added.find('=') + 1);
        });
        const bool named = entry.starts_with("SDL_RENDER_DRIVER=") || entry.starts_with("SDL_VIDEO_X11_FORCE_EGL=");
        if (!replaced && !named && !entry.starts_with("LD_PRELOAD=")) entries.emplace_back(entry);
    }
    entries.insert(entries.end(), environment.begin(), environment.end());
    entries.push_back(std::string("LD_PRELOAD=") + LANESTRIKE_FIRST_PRESENT_PROBE);
    entries.push_back("LANESTRIKE_BENCH_FD=3");
    std::vector<char*> envp, args;
    for (std::string& e : entries) envp.push_back(e.data());
    for (std::string& a : argv) args.push_back(a.data());
    envp.push_back(nullptr);
    args.push_back(nullptr);

    int told[2];
    if (pipe2(told, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, told[1], 3);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(told[1]);
    std::string line;
    char buffer[64];
    for (ssize_t got; spawned == 0 && (got = read(told[0], buffer, sizeof buffer)) != 0;)
        if (got > 0) line.append(buffer, static_cast<std::size_t>(got));
        else if (errno != EINTR) break;
    close(told[0]);
    int status = 0;
    if (spawned == 0) waitpid(child, &status, 0);
    const auto end = Clock::now();
    if (spawned != 0 || line.empty() || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    const auto shown = Clock::time_point(std::chrono::nanoseconds(std::stoll(line)));
    const auto ms = [&](Clock::time_point at) { return std::chrono::duration<double, std::milli>(at - start).count(); };
    return std::pair{ms(shown), ms(end)};
}

// Runs `launch` once unmeasured, then once an iteration, timing each to its first frame shown; exit_ms counts
// to each program's end, its closing included.
template <class Launch>
void timeLaunches(benchmark::State& state, const Launch& launch) {
    if (!launch(true)) {
        state.SkipWithError("the program showed no frame (run it by hand to see why)");
        return;
    }
    double exitMs = 0;
    for (auto _ : state) {
        const auto times = launch(false);
        if (!times) {
            state.SkipWithError("the program showed no frame (run it by hand to see why)");
            return;
        }
        state.SetIterationTime(times->first / 1e3);
        exitMs += times->second;
    }
    state.counters["exit_ms"] = exitMs / static_cast<double>(state.iterations());
}

// The way OpenGL is reached on X11, as BM_Launch's W names it.
std::vector<std::string> openGlWay(long renderer, long way) {
    std::vector<std::string> environment{"SDL_AUDIODRIVER=dummy"};
    if (renderer == 1) environment.push_back("SDL_RENDER_DRIVER=opengl");
    if (way != 0) environment.push_back(std::string("SDL_VIDEO_X11_FORCE_EGL=") + (way == 1 ? "1" : "0"));
    return environment;
}

// The game program started afresh, as a player starts it, to its first frame shown: loading the program and
// its libraries, SDL's and the window system's start, OpenGL's libraries when they are used, the game's set-up
// and the first "Menu" frame. A second launch: one unmeasured launch of two seconds first fills the saved game
// and the picture cache (both of this benchmark's own). R as BM_WindowedStart's, 0 and 1 only; W the way OpenGL
// is reached on X11: 0 as the shell chooses, 1 EGL named by the player (SDL_VIDEO_X11_FORCE_EGL=1), 2 GLX
// named. LANESTRIKE_BENCH_PROGRAM names another build's program to start instead (a before and after from one
// benchmark).
void BM_Launch(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lanestrike-bench-launch-" + std::to_string(getpid()));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder / "data");
    std::vector<std::string> environment = openGlWay(state.range(0), state.range(1));
    environment.push_back("XDG_CACHE_HOME=" + (folder / "cache").string());
    const char* other = std::getenv("LANESTRIKE_BENCH_PROGRAM");
    const std::string program = other && *other ? other : LANESTRIKE_GAME_PROGRAM;
    timeLaunches(state, [&](bool first) {
        // The first runs two seconds, so that the picture cache holds all the menu draws.
        return launchToFirstPresent({program, "--frames", first ? "120" : "1", "--data-dir", (folder / "data").string()},
                                    environment);
    });
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_Launch)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 2})
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// What BM_Launch cannot go under: a program of SDL alone started afresh, a window and its renderer made and
// one picture drawn and shown, as BM_OpenGlFloor does in this one (bench/probe/LaunchFloor.cpp). R and W as
// BM_Launch's.
void BM_LaunchFloor(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    const std::vector<std::string> environment = openGlWay(state.range(0), state.range(1));
    timeLaunches(state, [&](bool) { return launchToFirstPresent({LANESTRIKE_LAUNCH_FLOOR}, environment); });
}
BENCHMARK(BM_LaunchFloor)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

void BM_WindowedBattle(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    setUp(state.range(3));
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const long frames = state.range(2) * 60;
    std::vector<double> times, cpu;
    std::vector<bool> held;   // the frame's drawing waited for a picture to be rasterised
    times.reserve(static_cast<std::size_t>(frames));
    cpu.reserve(static_cast<std::size_t>(frames));
    for (auto _ : state) {
        Played played(width, height, true);
        // A window in the background runs no frames (another window on the display took the focus): only
        // frames that ran are counted.
        for (long i = 0, idle = 0; i < frames && idle < 10000;) {
            const std::uint64_t before = played.game->runtime().clock().frameCount;
            const auto start = Clock::now();
            const double startCpu = threadCpuMs();
            const auto* scene = played.shell->sceneRenderer();
            const std::uint64_t heldBefore = scene ? scene->drawsHeld() : 0;
            if (!played.step()) break;
            if (played.game->runtime().clock().frameCount == before) {
                ++idle;
                SDL_Delay(1);
                continue;
            }
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            cpu.push_back(threadCpuMs() - startCpu);
            held.push_back(scene && scene->drawsHeld() != heldBefore);
            ++i;
        }
    }
    if (times.empty()) return;
    const auto report = [&](const char* what, const std::vector<double>& frameTimes, const std::string& suffix) {
        long slowHeld = 0;
        for (std::size_t k = 0; k < frameTimes.size(); ++k)
            if (frameTimes[k] > 16.7 && held[k]) {
                ++slowHeld;
                std::fprintf(stderr, "%s: frame %zu waited for rasterising: %.1f ms\n", what, k, frameTimes[k]);
            }
        state.counters["over16.7_held" + suffix] = static_cast<double>(slowHeld);
        std::vector<double> sorted = frameTimes;
        std::sort(sorted.begin(), sorted.end());
        const auto at = [&](double q) { return sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))]; };
        state.counters["p50" + suffix] = at(0.5);
        state.counters["p99" + suffix] = at(0.99);
        state.counters["max" + suffix] = sorted.back();
        state.counters["over16.7" + suffix] = static_cast<double>(std::count_if(sorted.begin(), sorted.end(), [](double t) { return t > 16.7; }));
        std::fprintf(stderr, "%s, %dx%d, %zu frames:", what, width, height, sorted.size());
        double below = 0;
        for (const double edge : {2.0, 4.0, 8.3, 12.0, 16.7, 25.0, 33.3, 50.0, 1e9}) {
            const auto count = std::count_if(sorted.begin(), sorted.end(), [&](double t) { return t > below && t <= edge; });
            std::fprintf(stderr, " (%g, %g] ms: %ld;", below, edge, static_cast<long>(count));
            below = edge;
        }
        std::fprintf(stderr, "\n");
    };
    state.counters["frames_held"] = static_cast<double>(std::count(held.begin(), held.end(), true));
    report("frame times (wall)", times, "_ms");
    // The frame thread's own CPU time: what the frame computed, without the waits of a busy machine.
    report("frame thread CPU", cpu, "_cpu_ms");
}
BENCHMARK(BM_WindowedBattle)
    ->Args({1920, 1080, 600, 0})
    ->Args({1920, 1080, 120, 0})
    ->Args({2340, 1080, 60, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The way a player comes to a battle, in a W×H window on the renderer the shell chooses: the consent, Play,
// the planets, the first planet's stages, the first stage's panel, the heroes, Fight, then S seconds of the
// battle, half a second between taps and frames at 60 Hz as a display gives them. Pictures come from a disk
// cache an earlier pass filled, as on a second launch. Counters: the slowest frame of each tap's first five
// (open0 the consent going, open5 Fight: the battle's first frames), the menu's frame times (before Fight), and
// how many frames waited for a picture (frames_held). The peak memory of this way is the game's own, measured from outside
// (bench/RESULTS.md), as one process here holds two runs.
void BM_WindowedMenuWay(benchmark::State& state) {
    if (!haveDisplay(state)) return;
    setUp(0);
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lanestrike-bench-way-" + std::to_string(getpid()));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    constexpr const char* taps[] = {"Personalizedads", "PlayBtnClicked", "selectBtn", "StageButton0",
                                    "LoadPopUpChoose", "LoadSceenPlay"};
    std::vector<double> menu, opening;
    long held = 0;
    const auto play = [&](bool counted) {
        Played played(width, height, false, folder);
        auto next = Clock::now();
        const auto frames = [&](long n, bool tapped, bool inMenu) {
            for (long i = 0; i < n; ++i) {
                std::this_thread::sleep_until(next);
                next = std::max(next + std::chrono::microseconds(16667), Clock::now());
                const auto* scene = played.shell->sceneRenderer();
                const std::uint64_t heldBefore = scene ? scene->drawsHeld() : 0;
                const auto start = Clock::now();
                played.step();
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                if (!counted) continue;
                held += scene && scene->drawsHeld() != heldBefore ? 1 : 0;
                if (inMenu) menu.push_back(ms);
                if (tapped && i < 5) opening.back() = std::max(opening.back(), ms);
            }
        };
        frames(1, false, false);
        for (const char* name : taps) {
            played.game->runtime().post([&played, name] { engine::ui::UiLayout::clickByName(played.game->runtime(), name); });
            if (counted) opening.push_back(0);
            frames(30, true, name != taps[std::size(taps) - 1]);
        }
        frames(state.range(2) * 60, false, false);
    };
    play(false);   // fills the disk cache, as a first launch does
    for (auto _ : state) play(true);
    std::filesystem::remove_all(folder, ignored);
    std::sort(menu.begin(), menu.end());
    state.counters["menu_p50_ms"] = menu[menu.size() / 2];
    state.counters["menu_max_ms"] = menu.back();
    for (std::size_t k = 0; k < opening.size(); ++k) state.counters["open" + std::to_string(k) + "_ms"] = opening[k];
    state.counters["frames_held"] = static_cast<double>(held);
}
BENCHMARK(BM_WindowedMenuWay)->Args({1920, 1080, 20})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
