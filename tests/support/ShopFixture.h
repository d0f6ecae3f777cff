#pragma once

#include "FakeAds.h"
#include "GameContent.h"

#include "content/MenuScene.h"
#include "content/PlayTestScene.h"
#include "content/SceneContent.h"
#include "content/ShopScene.h"
#include "content/sound/SoundBank.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "shop/ShopManager.h"
#include "state/CharButton.h"
#include "state/CharacterData.h"
#include "state/CoinManager.h"
#include "state/SpriteManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

// One launch of the game into the real "Menu" scene, and from there into the real "Shop1" (and "PlayTest"),
// all built from the real data, art and sounds: a fixed 1/60 s frame, the recording audio device, the fake ad
// SDKs and an in-memory store (or a store shared with an earlier launch, for a restart).
struct ShopFixture {
    static constexpr double frameSeconds = 1.0 / 60.0;

    engine::MemoryPreferenceStore ownStore;
    engine::PreferenceStore& store;
    engine::RecordingAudioDevice audio;
    engine::ads::FakeAdNetworks ads;
    engine::Runtime runtime;

    static std::shared_ptr<const content::SceneContent> content() { return fixture::sceneContent(); }

    // Starts in the menu, whose start-up seeds or reads the stored game. With `openShop` the menu's shop
    // button is taken at once.
    explicit ShopFixture(engine::PreferenceStore* shared = nullptr, bool openShop = true)
        : store(shared ? *shared : ownStore),
          runtime(options(store, audio, ads)) {
        runtime.registerScene("Menu", content::MenuScene({content(), {}}));
        runtime.registerScene("Shop1", content::ShopScene({content(), {}}));
        runtime.registerScene("PlayTest", content::PlayTestScene({content(), {}}));
        runtime.startScene("Menu");
        frames();
        if (openShop) load("Shop1");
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
    // Taps the close button of a panel.
    void close(std::string_view panel) {
        engine::SceneObject* layer = runtime.find(panel);
        ASSERT_TRUE(layer) << panel << " is not open";
        engine::SceneObject* button = layer->child("Dialog/Close");
        ASSERT_TRUE(button && button->get<engine::ui::Button>()) << panel << " has no close button";
        button->get<engine::ui::Button>()->press();
        frames();
    }
    bool shown(std::string_view name) const { return runtime.find(name) != nullptr; }

    static game::ShopManager& shop() { return *game::ShopManager::Instance(); }
    static game::CharacterData& roster() { return *game::CharacterData::Instance(); }
    static game::Character& hero(int id) { return *roster().listChar.charList.at(id); }
    static Varno::CoinManager& wallet() { return *Varno::CoinManager::Instance(); }
    static const engine::Sprite& fullPortrait(int id, int form) {
        return game::SpriteManager::Instance()->avatarFullPlayer.at(id).listSprite.at(form);
    }
    static const engine::Sprite& boardPortrait(int id, int form) {
        return game::SpriteManager::Instance()->avatarPlayer.at(id).listSprite.at(form);
    }
    // The board button built for the hero (the first, when the board was built more than once).
    game::CharButton& boardButton(int id) const {
        engine::SceneObject* button = runtime.find("CharButton" + std::to_string(id));
        EXPECT_TRUE(button) << "no board button for hero " << id;
        return *button->get<game::CharButton>();
    }
    // Sets the balance as a player would have it when the shop opens, and refreshes the labels.
    static void setCoins(int coins) {
        wallet().RemoveCoins(wallet().Coins());
        wallet().AddCoins(coins);
        shop().UpdateAllCoin();
    }
    static void setDiamonds(int diamonds) {
        wallet().RemoveDiamons(wallet().Diamons());
        wallet().AddDiamons(diamonds);
        shop().UpdateAllCoin();
    }
    std::string stored(std::string_view key) const { return store.getString(key); }

private:
    static engine::RuntimeOptions options(engine::PreferenceStore& store, engine::AudioDevice& audio,
                                          engine::ads::AdNetworks& ads) {
        return fixture::runtimeOptions(store, audio, ads);
    }
};
