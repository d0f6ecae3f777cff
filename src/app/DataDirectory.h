#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// Where the saved game lives on the desktop.
class DataDirectory {
public:
    // The value of an environment variable, or nothing when it is unset.
    using Lookup = std::function<std::optional<std::string>(std::string_view name)>;

    static constexpr std::string_view storeFileName = "prefs.sqlite3";

    // $XDG_DATA_HOME/lanestrike, or $HOME/.local/share/lanestrike when XDG_DATA_HOME is unset, empty or
    // relative (a relative one would move the save with the current folder); nothing when HOME is not usable
    // either.
    static std::optional<std::filesystem::path> standard(const Lookup& environment);
    static Lookup processEnvironment();

    // Makes the folder and its parents as needed; false, with the reason, when there cannot be a folder there.
    static bool make(const std::filesystem::path& folder, std::string& error);
};

}  // namespace app
