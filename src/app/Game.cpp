#include "app/Game.h"

#include "content/Scenes.h"
#include "platform/ads/AdSettings.h"
#include "platform/engine/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/sdl/MixerAudioDevice.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace app {

namespace {

bool environmentIs(const char* name, std::string_view value) {
    const char* set = std::getenv(name);
    return set && value == set;
}

// The real sound output, or none when it cannot be opened: the game then runs silently.
std::unique_ptr<engine::MixerAudioDevice> openAudio(bool headless) {
    // SDL does not fall back to its silent driver by itself, and CI machines have no sound card.
    const bool dummy = headless || environmentIs("CI", "true") || environmentIs("SDL_AUDIODRIVER", "dummy");
    auto device = std::make_unique<engine::MixerAudioDevice>(dummy);
    if (!device->isOpen()) return nullptr;
    return device;
}

// The networks begin their lines with "ads:" themselves.
void reportAd(std::string_view line) { engine::logDebug(std::string(line)); }

// Read without a report: the scene content reads the same variables and reports each one once.
engine::ads::SimulationSettings adSimulation(bool headless) {
    engine::ads::SimulationSettings settings = engine::ads::AdSettings::fromEnvironment({}).simulation;
    if (headless && !settings.autoCloseSeconds) settings.autoCloseSeconds = Game::headlessAdSeconds;
    return settings;
}

std::unique_ptr<engine::PreferenceStore> orInMemory(std::unique_ptr<engine::PreferenceStore> store) {
    if (store) return store;
    return std::make_unique<engine::MemoryPreferenceStore>();
}

engine::RuntimeOptions runtimeOptions(engine::PreferenceStore& store, engine::AudioDevice* audio,
                                      engine::ads::AdNetworks& ads, std::uint32_t seed, bool verbose) {
    engine::RuntimeOptions options;
    options.store = &store;
    options.audio = audio;
    options.ads = &ads;
    options.seed = seed;
    options.echoLog = true;      // the desktop's log is stderr
    options.echoLevel = verbose ? engine::LogLevel::Debug : engine::LogLevel::Warning;
    options.captureLog = false;  // a long run must not keep every line
    return options;
}

}  // namespace

Game::Game(GameSetup setup)
    : store_(orInMemory(std::move(setup.store))),
      audio_(openAudio(setup.headless)),
      ads_(adSimulation(setup.headless), reportAd),
      runtime_(runtimeOptions(*store_, audio_.get(), ads_, setup.seed, setup.verbose)),
      options_(setup.options) {
    if (!setup.deferScenes) startScenes(content::SceneContent::Files::read());
}

std::future<content::SceneContent::Files> Game::readSceneFiles() {
    // The folders are found here: the worker asks nothing of the environment while SDL starts.
    auto read = [dataDir = game::GameData::dataDir(), artFolder = content::ArtLibrary::folder()] {
        return content::SceneContent::Files::read(dataDir, artFolder);
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // The browser's build starts no threads, and its library's std::async, when the thread it asks for is
    // refused, waits in its own clean-up for the task it never began: the page would hang before its first
    // frame. There the files are read when they are asked for.
    return std::async(std::launch::deferred, std::move(read));
#else
    try {
        return std::async(std::launch::async, read);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, std::move(read));
    }
#endif
}

void Game::startScenes(content::SceneContent::Files files) {
    startError_ = content::registerScenes(runtime_, options_, sounds_, std::move(files));
    if (startError_.empty()) runtime_.startScene(content::firstScene(options_));
}

Game::~Game() = default;

}  // namespace app
