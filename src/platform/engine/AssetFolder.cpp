#include "platform/engine/AssetFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace engine {

std::filesystem::path assetFolder(std::string_view part) {
    if (const char* assets = std::getenv("LANESTRIKE_ASSETS"); assets && *assets)
        return std::filesystem::path(assets) / part;
    return std::filesystem::path(LANESTRIKE_ASSETS_DIR) / part;
}

bool readWholeFile(const std::filesystem::path& path, std::string& text, std::string& error) {
    std::error_code code;
    if (std::filesystem::is_directory(path, code)) {
        error = "a folder, not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = std::strerror(errno);
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "read error";
        return false;
    }
    return true;
}

}  // namespace engine
