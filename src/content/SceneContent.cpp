/*
 * Turns the data and picture files into the read-only content that the scene builders share.
 * Reading collects the pictures' problems in a list, and load() later writes that list to the log,
 * so the two steps can run at different times. load() then ends in either shared content or an
 * error text.
 */
#include "content/SceneContent.h"

#include "platform/engine/CLocaleScope.h"
#include "platform/engine/Log.h"

#include <string_view>

namespace content {

SceneContent::Files SceneContent::Files::read(const std::filesystem::path& dataDir,
                                              const std::filesystem::path& artFolder) {
    const engine::CLocaleScope numbers;
    auto problems = std::make_shared<std::vector<std::string>>();
    // The lambda holds its own share of the list, so the list stays valid when the art moves into
    // Files.
    ArtLibrary art(artFolder, [problems](std::string_view line) { problems->emplace_back(line); });
    return {game::GameData::load(dataDir), std::move(art), std::move(problems)};
}

SceneContent::Files SceneContent::Files::read() { return read(game::GameData::dataDir(), ArtLibrary::folder()); }

SceneContent::LoadResult SceneContent::load(const SoundBank& sounds) { return load(Files::read(), sounds); }

SceneContent::LoadResult SceneContent::load(Files files, const SoundBank& sounds) {
    auto report = [](std::string_view line) { engine::logWarning(std::string(line)); };
    for (const std::string& line : *files.problems) report(line);
    // From here on the art reports straight to the log instead of the list.
    files.art.reportTo(report);
    if (!files.data.data) return {nullptr, "the game's data cannot be read: " + files.data.error};
    auto content = std::make_shared<const SceneContent>(SceneContent{
        std::move(*files.data.data), std::move(files.art), sounds, engine::ads::AdSettings::fromEnvironment(report)});
    return {std::move(content), {}};
}

}  // namespace content
