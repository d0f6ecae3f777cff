#pragma once

#include "FakeAds.h"

#include "content/SceneContent.h"
#include "content/sound/SoundBank.h"
#include "platform/ads/AdNetworks.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/UiLayout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string_view>

// What the scene fixtures share: the game's real content, the runtime options that put a fixture's store,
// recorded audio and fake ads in place, and the way they run frames and tap buttons.
namespace fixture {

// Read once per test program: the data is checked once, the art and sounds are costly.
inline std::shared_ptr<const content::SceneContent> sceneContent() {
    static const content::SoundBank sounds;
    static const std::shared_ptr<const content::SceneContent> loaded = [] {
        content::SceneContent::LoadResult result = content::SceneContent::load(sounds);
        if (!result.content) {
            ADD_FAILURE() << result.error;
            std::abort();
        }
        return result.content;
    }();
    return loaded;
}

inline engine::RuntimeOptions runtimeOptions(engine::PreferenceStore& store, engine::AudioDevice& audio,
                                             engine::ads::AdNetworks& ads) {
    engine::RuntimeOptions o;
    o.store = &store;
    o.audio = &audio;
    o.ads = &ads;
    return o;
}

// Ad events reach the game before each frame, as in the game's own loop.
inline void runFrames(engine::Runtime& runtime, engine::ads::FakeAdNetworks& ads, int count, double frameSeconds) {
    for (int i = 0; i < count; ++i) {
        ads.deliver();
        runtime.frame(frameSeconds);
    }
}

// Whether the active button of that name took a tap, as a player's would.
inline void expectPressed(const engine::Runtime& runtime, std::string_view name) {
    EXPECT_EQ(engine::ui::UiLayout::clickByName(runtime, name), engine::ui::UiLayout::ClickResult::Pressed) << name;
}

}  // namespace fixture
