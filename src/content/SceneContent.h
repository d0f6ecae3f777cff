#pragma once

#include "content/art/ArtLibrary.h"
#include "platform/ads/AdSettings.h"
#include "state/GameData.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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
    // The data and picture files as read, with what was wrong in the pictures kept for the log. Reading them
    // touches neither the runtime nor the log, and reads numbers in the "C" locale whatever the process's is, so
    // it may run on another thread while the window opens.
    struct Files {
        game::GameData::LoadResult data;
        ArtLibrary art;
        std::shared_ptr<std::vector<std::string>> problems;   // shared with the art's reporter until load()

        // The folders are named by the caller, so that the reading asks nothing of the environment.
        static Files read(const std::filesystem::path& dataDir, const std::filesystem::path& artFolder);
        static Files read();
    };
    // The sound bank must outlive the result.
    static LoadResult load(const SoundBank& sounds);
    // The same from files read before; their problems go to the log now.
    static LoadResult load(Files files, const SoundBank& sounds);
};

}  // namespace content
