#pragma once

#include "content/art/ArtLibrary.h"
#include "platform/ads/AdSettings.h"
#include "state/GameData.h"

#include <memory>
#include <string>

namespace content {

class SoundBank;

// What the scene builders make their scenes from: the game's data files, its pictures and sounds, and the
// ad settings. Loaded once per run and shared by the builders.
struct SceneContent {
    game::GameData data;
    ArtLibrary art;
    const SoundBank& sounds;
    engine::ads::AdSettings ads;

    struct LoadResult {
        std::shared_ptr<const SceneContent> content;   // set when the data files could be read
        std::string error;                             // otherwise what is wrong with them
    };
    // The sound bank must outlive the result.
    static LoadResult load(const SoundBank& sounds);
};

}  // namespace content
