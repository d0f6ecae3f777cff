#pragma once

#include "content/GameOptions.h"
#include "content/SceneContent.h"
#include "content/sound/SoundBank.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/PreferenceStore.h"

#include <cstdint>
#include <future>
#include <memory>
#include <string>

namespace engine {
class MixerAudioDevice;
}

namespace app {

struct GameSetup {
    std::unique_ptr<engine::PreferenceStore> store;   // null: in memory, for this run only
    std::uint32_t seed = 1;
    bool headless = false;   // silent audio driver; ads close themselves, as nobody is there to tap
    bool verbose = false;    // stderr shows the game's diagnostic lines too, not only warnings and errors
    content::GameOptions options;
    // Whether the scenes wait for startScenes() (the app opens the window first, while their files are read).
    bool deferScenes = false;
};

// One running game: the runtime with its store, sound and ads, its scenes registered and the first one
// started (at once, or at startScenes() when the setup defers them).
class Game {
public:
    // Ads shown in a headless run close after this many seconds unless LANESTRIKE_AD_AUTO_CLOSE_SECONDS says
    // otherwise.
    static constexpr double headlessAdSeconds = 1.0;

    explicit Game(GameSetup setup);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::Runtime& runtime() { return runtime_; }
    engine::ads::SimulatedAdNetwork& ads() { return ads_; }
    engine::PreferenceStore& store() { return *store_; }
    // The scenes' data and picture files, read on a worker meanwhile (while SDL's video, the window and its
    // renderer start: Mesa's OpenGL alone takes longer than the reading), or read when asked for where no
    // thread can start (the browser).
    static std::future<content::SceneContent::Files> readSceneFiles();
    // Registers the scenes made from the files and starts the first one; once, for a setup that defers them.
    void startScenes(content::SceneContent::Files files);
    // Why the game could not start (its data files are unreadable), or empty when it started.
    const std::string& startError() const { return startError_; }

private:
    // The runtime is declared last: it is made after the services it uses and goes before them.
    std::unique_ptr<engine::PreferenceStore> store_;
    std::unique_ptr<engine::MixerAudioDevice> audio_;
    content::SoundBank sounds_;
    engine::ads::SimulatedAdNetwork ads_;
    engine::Runtime runtime_;
    content::GameOptions options_;
    std::string startError_;
};

}  // namespace app
