#pragma once

#include "content/SceneContent.h"
#include "content/sound/SoundBank.h"
#include "platform/ads/AdNetworks.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// What the scene fixtures share: the game's real content, and the runtime options that put a fixture's
// store, recorded audio and fake ads in place.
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

}  // namespace fixture
