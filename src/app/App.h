#pragma once

#include "app/CommandLine.h"

#include <iosfwd>
#include <memory>
#include <optional>

namespace engine {
class PreferenceStore;
}

namespace app {

class FrameLoop;
class Script;

// The program once its options are known: opens the saved game, starts the game, runs it headless or in
// the window, plays the script, writes the screenshot, prints the store.
class App {
public:
    enum ExitCode : int {
        done = 0,
        cannotRun = 1,      // no display, unreadable game data, or the screenshot or store dump not written
        badInput = 2,       // an option, a value, the data folder or the script
        scriptFailed = 3,   // a script command did not do what it says
    };

    App(AppOptions options, std::ostream& out, std::ostream& err);
    int run();

private:
    // The store of the saved game, or its in-memory stand-in; null only when --data-dir cannot be made.
    std::unique_ptr<engine::PreferenceStore> openStore();
    int play(FrameLoop& loop, const std::optional<Script>& script);
    // False, after saying so, when the output cannot take it (a full disk, a closed pipe).
    bool printStore(const engine::PreferenceStore& store);

    AppOptions options_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace app
