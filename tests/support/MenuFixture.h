#pragma once

#include "FakeAds.h"
#include "GameContent.h"

#include "battle/GamePlayUIMananger.h"
#include "content/Catalogues.h"
#include "content/MenuScene.h"
#include "content/SceneContent.h"
#include "content/sound/SoundBank.h"
#include "menu/StageManager.h"
#include "menu/UIManager.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "shop/ShopManager.h"
#include "state/StageController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

// One launch of the game into the real "Menu" scene, built from the real data, art and sounds: a fixed
// 1/60 s frame, the recording audio device, the fake ad SDKs and an in-memory store (or a store shared with
// earlier launches). "PlayTest" and "Shop1" stand in for the battle and the shop with what the menu's
// services reach there: the battle controller with its win panel, the shop controller with its labels.
struct MenuFixture {
    static constexpr double frameSeconds = 1.0 / 60.0;

    engine::MemoryPreferenceStore ownStore;
    engine::PreferenceStore& store;
    engine::RecordingAudioDevice audio;
    engine::ads::FakeAdNetworks ads;
    engine::Runtime runtime;

    static std::shared_ptr<const content::SceneContent> content() { return fixture::sceneContent(); }

    // A launch with a store of its own, or with the store of earlier launches.
    explicit MenuFixture(engine::PreferenceStore* shared = nullptr, bool startMenu = true)
        : store(shared ? *shared : ownStore),
          runtime(options(store, audio, ads)) {
        runtime.registerScene("Menu", content::MenuScene({content(), {}}));
        runtime.registerScene("PlayTest", [this] { buildBattle(); });
        runtime.registerScene("Shop1", [this] { buildShop(); });
        if (startMenu) {
            runtime.startScene("Menu");
            frames();
        }
    }

    void frames(int count = 1) { fixture::runFrames(runtime, ads, count, frameSeconds); }
    void seconds(double s) { frames(static_cast<int>(s / frameSeconds + 0.5)); }
    // Asks for the scene and runs the frame at whose end it is built, and the first frame of it.
    void load(const std::string& scene) {
        runtime.loadScene(scene);
        frames(2);
    }
    // Taps the active button of that name, as a player would, and runs the frame.
    void press(std::string_view name) {
        fixture::expectPressed(runtime, name);
        frames();
    }
    bool shown(std::string_view name) const { return runtime.find(name) != nullptr; }
    int count(std::string_view name) const {
        int n = 0;
        for (engine::SceneObject* o : runtime.sceneObjects()) n += o->name == name;
        return n;
    }
    const engine::Log& log() { return runtime.log(); }

    static game::StageController& stages() { return *game::StageController::Instance(); }
    static game::UIManager& menu() { return *game::UIManager::Instance(); }
    static game::StageManager& planets() { return *game::StageManager::Instance(); }
    // The music's source, as the menu took it from the sound manager.
    static engine::AudioSource& music() { return *menu().audioSource; }

private:
    static engine::RuntimeOptions options(engine::PreferenceStore& store, engine::AudioDevice& audio,
                                          engine::ads::AdNetworks& ads) {
        return fixture::runtimeOptions(store, audio, ads);
    }
    void buildBattle() {
        const content::SceneContent& c = *content();
        content::Catalogues::create(runtime, c.data, c.art, c.sounds);
        runtime.createObject("StageController").add<game::StageController>().useSceneData(c.data.layout,
                                                                                         c.data.progress);
        engine::SceneObject& winPanel = runtime.createObject("winPanel");
        winPanel.setActive(false);
        runtime.createObject("GamePlayUIMananger").add<game::GamePlayUIMananger>().winPanel = winPanel;
    }
    void buildShop() {
        const content::SceneContent& c = *content();
        content::Catalogues::create(runtime, c.data, c.art, c.sounds);
        auto& shop = runtime.createObject("ShopManager").add<game::ShopManager>();
        shop.coinTxt = runtime.createObject("coinTxt").add<engine::ui::Text>();
        shop.diamondTxt = runtime.createObject("diamondTxt").add<engine::ui::Text>();
    }
};
