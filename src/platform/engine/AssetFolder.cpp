/*
 * Finds the asset folder, from the environment or a built-in path, and loads whole files into
 * memory as unaltered bytes.
 */
#include "platform/engine/AssetFolder.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace engine {

std::filesystem::path assetFolder(std::string_view part) {
    // A variable that is set but empty counts as unset.
    if (const char* assets = std::getenv("LANESTRIKE_ASSETS"); assets && *assets)
        return std::filesystem::path(assets) / part;
    return std::filesystem::path(LANESTRIKE_ASSETS_DIR) / part;
}

bool readWholeFile(const std::filesystem::path& path, std::string& text, std::string& error) {
    std::error_code code;
    // Checked first because on some platforms a folder opens like a file and fails only when read.
    if (std::filesystem::is_directory(path, code)) {
        error = "a folder, not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    // In blocks: a character at a time costs more than the rest of the start-up in the browser build.
    text.clear();
    // The size only saves reallocations; if it cannot be had, the loop still reads everything.
    if (const auto size = std::filesystem::file_size(path, code); !code) text.reserve(size);
    std::array<char, 1 << 16> block;
    // The last short block makes read() fail but still has a count. A file of 70000 bytes gives
    // 65536, then 4464, then 0, which ends the loop.
    while (in.read(block.data(), block.size()) || in.gcount() > 0)
        text.append(block.data(), static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        error = "read error";
        return false;
    }
    return true;
}

}  // namespace engine
