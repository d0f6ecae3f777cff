#include "content/SceneContent.h"

#include "platform/engine/Log.h"

#include <string_view>

namespace content {

SceneContent::LoadResult SceneContent::load(const SoundBank& sounds) {
    game::GameData::LoadResult data = game::GameData::load(game::GameData::dataDir());
    if (!data.data) return {nullptr, "the game's data cannot be read: " + data.error};
    auto report = [](std::string_view line) { engine::logWarning(std::string(line)); };
    auto content = std::make_shared<const SceneContent>(
        SceneContent{std::move(*data.data), ArtLibrary(report), sounds, engine::ads::AdSettings::fromEnvironment(report)});
    return {std::move(content), {}};
}

}  // namespace content
