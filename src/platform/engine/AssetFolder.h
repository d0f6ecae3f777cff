#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// A folder of the game's shipped files (data, art, sound): $LANESTRIKE_ASSETS/<part> when that is set, so a
// modder's copy replaces the repository's, else the repository's assets/<part>.
std::filesystem::path assetFolder(std::string_view part);

// The whole of a file as text, or nothing with the reason in `error`.
bool readWholeFile(const std::filesystem::path& path, std::string& text, std::string& error);

}  // namespace engine
