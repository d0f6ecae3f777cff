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
    // Where the desktop keeps what can be made again (rasterised pictures): $XDG_CACHE_HOME/lanestrike, or
    // $HOME/.cache/lanestrike, by the same rules; never inside the saved game's folder.
    static std::optional<std::filesystem::path> cache(const Lookup& environment);
    static Lookup processEnvironment();

    // Makes the folder and its parents as needed; false, with the reason, when there cannot be a folder there.
    static bool make(const std::filesystem::path& folder, std::string& error);

    static constexpr std::string_view lockFileName = "lanestrike.lock";

    // This copy of the game's hold on a data folder: while one copy holds it, no other copy can take it, so two
    // copies never write one saved game. Let go when destroyed, or by the system when the process ends.
    class Lock {
    public:
        Lock(Lock&& other) noexcept;
        Lock& operator=(Lock&& other) noexcept;
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock();

    private:
        friend class DataDirectory;
        explicit Lock(int descriptor) : descriptor_(descriptor) {}
        int descriptor_ = -1;
    };

    struct LockResult {
        std::optional<Lock> lock;   // set when this copy holds the folder
        bool inUse = false;         // another copy holds it
        std::string error;          // why not: the other copy's process, or what the system said
    };

    // Takes the folder (which must exist) through an exclusive lock on its lanestrike.lock file.
    static LockResult lock(const std::filesystem::path& folder);
};

}  // namespace app
