/*
 * Takes the program from its parsed options to an exit code. A run checks the script, opens the
 * preference store, settles the seed, builds the game with its frame loop, plays the frames and
 * then writes what was asked for; a dump without a run goes its own read-only way. Messages about
 * trouble go to err_, while the dump and the campaign's lines go to out_. The order matters: the
 * folder is locked before its store is opened, and the window is open before the scenes are made.
 */
#include "app/App.h"

#include "app/AdCloser.h"
#include "app/DataDirectory.h"
#include "app/Game.h"
#include "app/FrameLoop.h"
#include "app/Script.h"
#include "app/Recorder.h"
#include "app/ScriptRunner.h"
#include "app/TextValues.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferencesJson.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "battle/CampaignPlayer.h"
#include "platform/sdl/AdOverlay.h"
#include "state/SavedGameNotice.h"

#include <ostream>
#include <random>
#include <vector>

namespace app {

App::App(AppOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

int App::run() {
    // The whole script is checked before anything starts, so a typo costs nothing.
    std::optional<Script> script;
    if (options_.script) {
        Script::Result loaded = Script::load(*options_.script);
        if (!loaded.ok()) {
            err_ << "lanestrike: " << loaded.error << '\n';
            return badInput;
        }
        script = std::move(loaded.script);
    }

    // A dump alone leaves here, before openStore could make a folder or take the lock.
    if (!options_.runsGame()) return dumpSavedGame();
    // openStore changes this only when it returns null.
    int failure = done;
    std::unique_ptr<engine::PreferenceStore> store = openStore(failure);
    if (!store) return failure;

    // A recorded run names its seed; replayed with another one it would go its own way.
    if (script && script->seed() && options_.seed && *script->seed() != *options_.seed) {
        err_ << "lanestrike: --seed " << *options_.seed << " differs from the seed " << *script->seed()
             << " that the script " << inQuotes(script->source()) << " was recorded with\n";
        return badInput;
    }
    // Declared before the recorder, so that the recorder stops watching the game before the game goes.
    std::unique_ptr<Session> session;
    std::optional<Recorder> recorder;
    // --seed comes first, then the script's own seed, then a fresh random one. Where both are
    // given they are equal by now: --seed 7 with a script recorded on 8 has already returned
    // badInput.
    const std::uint32_t seed =
        options_.seed.value_or(script && script->seed() ? *script->seed() : std::random_device{}());
    if (options_.record) {
        recorder.emplace(*options_.record, seed);
        // Tested before the game starts, so a path that cannot be written does not cost a whole
        // run.
        if (recorder->failed()) {
            err_ << "lanestrike: --record " << inQuotes(options_.record->string()) << ": cannot write the file\n";
            return badInput;
        }
    }
    session = start(std::move(store), seed);
    if (!session) return cannotRun;
    Game& game = *session->game;
    FrameLoop& loop = *session->loop;
    // The watcher below keeps a reference to this local, so the loop must not run a frame once
    // run() has returned. The session is a local too and ends right after it.
    AdCloser adCloser(game.ads(), loop);
    if (options_.autoplay || options_.campaign)
        loop.setWatcher([&adCloser](double seconds) { adCloser.look(seconds); });
    if (options_.campaign) {
        engine::SceneObject& player = game.runtime().createObject("CampaignPlayer");
        // The campaign goes from the menu into battles and back, so its object has to outlive the
        // scene it was made in.
        game.runtime().dontDestroyOnLoad(player);
        game::CampaignPlayer::Limits limits;
        if (options_.battles) limits.battles = *options_.battles;
        // Flushed line by line, so that a program reading the output through a pipe sees each
        // battle as it ends.
        const auto report = [this](const std::string& line) { out_ << line << '\n' << std::flush; };
        campaign_ = engine::Ref<game::CampaignPlayer>(player.add<game::CampaignPlayer>(limits, report));
    }
    if (recorder) recorder->watch(game.runtime());
    int code = play(loop, script);
    if (const game::CampaignPlayer* campaign = campaign_.get()) out_ << campaign->summary() << '\n';
    if (recorder && !recorder->finish()) {
        err_ << "lanestrike: --record " << inQuotes(options_.record->string())
             << ": the file was not written in full\n";
        // A failure that came first keeps its code: a failed script still exits with scriptFailed,
        // and only a run that went well becomes cannotRun.
        if (code == done) code = cannotRun;
    }
    // printStore stands before the test of the code, so the store is printed even after a failed
    // script.
    if (options_.dumpPrefs && !printStore(game.store()) && code == done) return cannotRun;
    return code;
}

// Defined here because deleting through the two unique_ptrs needs Game and FrameLoop as complete
// types. Members go in reverse order, so the loop is destroyed before the game it refers to.
App::Session::~Session() = default;

std::unique_ptr<App::Session> App::start(std::unique_ptr<engine::PreferenceStore> store, std::uint32_t seed) {
    // In the order that overlaps most: the scenes' files are read while the sound, SDL's video, the window and
    // its renderer start, and the scenes are made from them once the window is there.
    std::future<content::SceneContent::Files> sceneFiles = Game::readSceneFiles();
    GameSetup setup;
    setup.store = std::move(store);
    setup.seed = seed;
    setup.headless = options_.headless;
    setup.verbose = options_.verbose;
    setup.options.autoplay = options_.autoplay;
    setup.deferScenes = true;
    auto session = std::make_unique<Session>();
    session->game = std::make_unique<Game>(std::move(setup));
    Game& game = *session->game;
    game.runtime().log().write(engine::LogLevel::Info, "random seed " + std::to_string(seed) +
                                                           " (--seed repeats this run)");

    const auto& [left, top, right, bottom] = options_.safeArea;
    session->loop = std::make_unique<FrameLoop>(
        game.runtime(), engine::sdl::ShellConfig{.width = options_.width,
                                                 .height = options_.height,
                                                 .headless = options_.headless,
                                                 .safeArea = {left, top, right, bottom},
                                                 .pictureCache = pictureCache()});
    FrameLoop& loop = *session->loop;
    loop.setOverlay(engine::sdl::AdOverlay::hooks(game.ads()));
    if (std::string error; !loop.open(error)) {
        err_ << "lanestrike: " << error << '\n';
        return nullptr;
    }
    // get() waits here if the files are still being read.
    game.startScenes(sceneFiles.get());
    if (!game.startError().empty()) {
        err_ << "lanestrike: " << game.startError() << '\n';
        return nullptr;
    }
    return session;
}

int App::dumpSavedGame() {
    const std::optional<std::filesystem::path> folder = dataFolder();
    if (!folder) {
        err_ << "lanestrike: --dump-prefs: there is no place for a saved game (neither XDG_DATA_HOME nor HOME is set)\n";
        return cannotRun;
    }
    // Kept until open returns, because only then is it known whether a line is a mere warning or
    // the reason why there is no store.
    std::vector<std::string> problems;
    const auto store = engine::SqlitePreferenceStore::open(
        *folder / DataDirectory::storeFileName, [&](const std::string& line) { problems.push_back(line); },
        engine::SqlitePreferenceStore::Access::ReadOnly);
    for (const std::string& line : problems)
        err_ << "lanestrike: " << (store ? "warning: " : "--dump-prefs: ") << printable(line) << '\n';
    if (!store) return cannotRun;
    return printStore(*store) ? done : cannotRun;
}

bool App::printStore(const engine::PreferenceStore& store) {
    out_ << engine::dumpPreferencesJson(store) << '\n';
    // Output is buffered, so a full disk may show only when the text is pushed out; the stream is
    // tested after the flush for that reason.
    if (out_.flush()) return true;
    err_ << "lanestrike: --dump-prefs: cannot write to the standard output\n";
    return false;
}

std::filesystem::path App::pictureCache() const {
#if defined(__EMSCRIPTEN__)
    // The page keeps only the saved game; its other files live in memory, where a cache would only add to it.
    return {};
#else
    // With no absolute XDG_CACHE_HOME or HOME the path comes back empty, as it does in the
    // browser.
    const std::optional<std::filesystem::path> folder = DataDirectory::cache(DataDirectory::processEnvironment());
    return folder ? *folder / "pictures" : std::filesystem::path{};
#endif
}

std::optional<std::filesystem::path> App::dataFolder() const {
    // --data-dir is taken as given, a relative folder included, while the environment's folders
    // count only when they are absolute.
    if (options_.dataDir) return options_.dataDir;
    return DataDirectory::standard(DataDirectory::processEnvironment());
}

std::unique_ptr<engine::PreferenceStore> App::openStore(int& failure) {
    const std::optional<std::filesystem::path> folder = dataFolder();
    const auto fallBack = [&](const std::string& why) -> std::unique_ptr<engine::PreferenceStore> {
        err_ << "lanestrike: warning: " << why << "; this run keeps its progress in memory and saves nothing\n";
        return std::make_unique<engine::MemoryPreferenceStore>();
    };
    if (!folder) return fallBack("there is no place for the saved game (neither XDG_DATA_HOME nor HOME is set)");
    if (std::string error; !DataDirectory::make(*folder, error)) {
        // The standard folder was nobody's explicit choice, so the run goes on in memory without
        // it. A folder named with --data-dir is an input that does not work, and ends the run with
        // badInput.
        if (!options_.dataDir) return fallBack("the folder of the saved game " + inQuotes(folder->string()) +
                                               " cannot be made: " + error);
        err_ << "lanestrike: --data-dir " << inQuotes(folder->string()) << ": cannot make the folder: " << error << '\n';
        failure = badInput;
        return nullptr;
    }

    DataDirectory::LockResult held = DataDirectory::lock(*folder);
    // Here held.error describes the holder, for example "another copy of the game (process 4321)".
    // In the other failing case below it is the system's reason.
    if (held.inUse) {
        err_ << "lanestrike: the saved game in " << inQuotes(folder->string()) << " is in use by " << held.error
             << "; close that copy first, or give this one a folder of its own with --data-dir\n";
        failure = cannotRun;
        return nullptr;
    }
    // A folder whose file system takes no locks still keeps the game: only a second copy would go unseen.
    if (!held.lock)
        err_ << "lanestrike: warning: the saved game in " << inQuotes(folder->string())
             << " cannot be locked for this copy (" << printable(held.error)
             << "); do not start a second copy on it\n";
    // Locked before the store is opened, since opening may move an unreadable file aside, and that
    // must not happen to a file another copy is using. The member stays empty when the folder
    // could not be locked.
    lock_ = std::move(held.lock);

    const std::filesystem::path file = *folder / DataDirectory::storeFileName;
    auto report = [](const std::string& message) { engine::logWarning(message); };
    if (auto store = engine::SqlitePreferenceStore::open(file, report)) {
        if (const auto& aside = store->movedAside())
            game::SavedGameNotice::add("Your saved game could not be read. It is kept as " +
                                       aside->filename().string() + " beside the new one; the game starts afresh.");
        return store;
    }
    // A store that does not open leads to the in-memory one even with --data-dir; the player is
    // warned and can still play.
    return fallBack("the saved game " + inQuotes(file.string()) + " cannot be opened");
}

// Plays the script, then the frames the options ask for, then takes the screenshot. A failed
// script or a closed window returns at once without a picture; a script that ends in Quit skips
// the further frames but still gets one.
int App::play(FrameLoop& loop, const std::optional<Script>& script) {
    bool quit = false;
    if (script) {
        const ScriptRunner::Outcome outcome = ScriptRunner(loop).run(*script);
        switch (outcome.end) {
            case ScriptRunner::Outcome::End::Failed:
                err_ << "lanestrike: script failed: " << outcome.message << '\n';
                return scriptFailed;
            case ScriptRunner::Outcome::End::Closed: return done;
            case ScriptRunner::Outcome::End::Quit: quit = true; break;
            case ScriptRunner::Outcome::End::Finished: break;
        }
    }
    // The campaign ends the run when it is over (a --frames limit may end it sooner).
    const auto playing = [this] {
        // Without a campaign the answer is true, so the --frames count alone decides.
        const game::CampaignPlayer* campaign = campaign_.get();
        return !campaign || !campaign->over();
    };
    if (!quit) {
        // --frames comes before the other cases and counts from the script's end: after a script
        // of 300 frames, --frames 120 runs 120 more. A script with neither --frames nor a campaign
        // adds no frames at all.
        if (options_.frames) {
            for (std::uint64_t i = 0; i < *options_.frames && playing(); ++i)
                if (!loop.frame()) return done;
        } else if (options_.campaign) {
            while (playing())
                if (!loop.frame()) return done;
        } else if (!script) {
            while (loop.frame()) {}
            return done;   // the player closed the window
        }
    }
    if (options_.screenshot) {
        std::string error;
        if (!loop.saveScreenshot(*options_.screenshot, error)) {
            err_ << "lanestrike: --screenshot " << inQuotes(options_.screenshot->string()) << ": " << error << '\n';
            return cannotRun;
        }
    }
    return done;
}

}  // namespace app
