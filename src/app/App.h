#pragma once

#include "app/CommandLine.h"
#include "app/DataDirectory.h"
#include "platform/engine/Ref.h"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>

namespace engine {
class PreferenceStore;
}

namespace game {
class CampaignPlayer;
}

namespace app {

class FrameLoop;
class Game;
class Script;

// The program once its options are known: opens the saved game, starts the game, runs it headless or in
// the window, plays the script, writes the screenshot, prints the store.
class App {
public:
    enum ExitCode : int {
        done = 0,
        cannotRun = 1,      // no display, unreadable game data, the saved game in use by another copy or not
                            // readable for a dump, or the screenshot or store dump not written
        badInput = 2,       // an option, a value, the data folder or the script
        scriptFailed = 3,   // a script command did not do what it says
    };

    // A game started, with the frames that drive it.
    struct Session {
        std::unique_ptr<Game> game;
        std::unique_ptr<FrameLoop> loop;
        ~Session();
    };

    App(AppOptions options, std::ostream& out, std::ostream& err);
    int run();

    // The two steps of a run before its frames, for a host that calls the frames itself (a browser).
    // Takes the data folder for this copy and opens its store, or the in-memory stand-in. Null, with the
    // exit code in `failure`, when --data-dir cannot be made or another copy of the game holds the folder.
    std::unique_ptr<engine::PreferenceStore> openStore(int& failure);
    // The game on that store with that seed (logged), and its window open; null, after saying why, when it cannot
    // run (App::cannotRun).
    std::unique_ptr<Session> start(std::unique_ptr<engine::PreferenceStore> store, std::uint32_t seed);

private:
    // --data-dir, or the desktop's folder for saved games; nothing when there is none.
    std::optional<std::filesystem::path> dataFolder() const;
    // Where a window keeps its rasterised pictures between runs; empty in a browser, which keeps none.
    std::filesystem::path pictureCache() const;
    // --dump-prefs alone: prints the saved game, read only, without making, moving or locking anything.
    int dumpSavedGame();
    int play(FrameLoop& loop, const std::optional<Script>& script);
    // False, after saying so, when the output cannot take it (a full disk, a closed pipe).
    bool printStore(const engine::PreferenceStore& store);

    AppOptions options_;
    std::optional<DataDirectory::Lock> lock_;   // held from the store's opening to the end of the run
    std::ostream& out_;
    std::ostream& err_;
    engine::Ref<game::CampaignPlayer> campaign_;   // the built-in player of --autoplay campaign, while it lives
};

}  // namespace app
