#include "app/DataDirectory.h"

#include <cstdlib>
#include <system_error>

namespace app {

std::optional<std::filesystem::path> DataDirectory::standard(const Lookup& environment) {
    const auto absolute = [&](std::string_view name) -> std::optional<std::filesystem::path> {
        const auto value = environment(name);
        if (!value || value->empty()) return std::nullopt;
        std::filesystem::path path(*value);
        if (!path.is_absolute()) return std::nullopt;
        return path;
    };
    if (const auto data = absolute("XDG_DATA_HOME")) return *data / "lanestrike";
    if (const auto home = absolute("HOME")) return *home / ".local" / "share" / "lanestrike";
    return std::nullopt;
}

DataDirectory::Lookup DataDirectory::processEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        if (const char* value = std::getenv(std::string(name).c_str())) return std::string(value);
        return std::nullopt;
    };
}

bool DataDirectory::make(const std::filesystem::path& folder, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    std::error_code statCode;
    if (std::filesystem::is_directory(folder, statCode)) return true;
    error = code ? code.message() : "something that is not a folder is in the way";
    return false;
}

}  // namespace app
