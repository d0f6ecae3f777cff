#pragma once

#include "platform/audio/RecordingAudioDevice.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "state/GameData.h"
#include "state/Records.h"
#include "state/StateServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// A headless run with the game's real data: an in-memory store, the recording audio device and a fixed 1/60 s
// frame. The three scenes hold the game's services as the data makes them (the scene builders bring the same
// services with their catalogues filled), "PlayTest" its catalogue of battle templates too.
struct StateFixture {
    static constexpr double frameSeconds = 1.0 / 60.0;

    engine::MemoryPreferenceStore store;
    engine::RecordingAudioDevice audio;
    engine::Runtime runtime{options(store, audio)};

    // Made once per test program: the data is read and checked once.
    static const game::GameData& data() {
        static const game::GameData loaded = [] {
            game::GameData::LoadResult result = game::GameData::load(game::GameData::dataDir());
            if (!result.data) {
                ADD_FAILURE() << result.error;
                std::abort();
            }
            return std::move(*result.data);
        }();
        return loaded;
    }

    static engine::RuntimeOptions options(engine::PreferenceStore& store, engine::AudioDevice& audio) {
        engine::RuntimeOptions made;
        made.store = &store;
        made.audio = &audio;
        return made;
    }

    StateFixture() {
        for (const char* scene : {"Menu", "Shop1"})
            runtime.registerScene(scene, [this] { game::StateServices::create(runtime, data()); });
        runtime.registerScene("PlayTest", [this] {
            game::StateServices::create(runtime, data());
            game::StateServices::createSkillManager(runtime);
        });
    }

    void frames(int count = 1) {
        for (int i = 0; i < count; ++i) runtime.frame(frameSeconds);
    }
    // Asks for the scene and runs the frame at whose end it is built.
    void load(const std::string& scene) {
        runtime.loadScene(scene);
        frames();
    }
};

// Two rosters equal field by field, heroes and skills in the same order; heroes compared by value.
inline ::testing::AssertionResult sameRoster(const game::ListChar& a, const game::ListChar& b) {
    if (a.version != b.version) return ::testing::AssertionFailure() << "versions " << a.version << " and " << b.version;
    if (a.charList.size() != b.charList.size())
        return ::testing::AssertionFailure() << a.charList.size() << " and " << b.charList.size() << " heroes";
    for (std::size_t i = 0; i < a.charList.size(); ++i)
        if (!(*a.charList[i] == *b.charList[i])) return ::testing::AssertionFailure() << "heroes at " << i << " differ";
    return ::testing::AssertionSuccess();
}
