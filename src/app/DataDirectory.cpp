/*
 * Chooses the folders for the saved game and the cache, makes a folder, and keeps a second copy of
 * the game out of it with flock on a file inside. The environment comes in as a lookup function,
 * so another can stand in for the process's own. lock() does not make the folder, so make() goes
 * first; the Lock it hands back owns the descriptor, and closing that frees the folder.
 */
#include "app/DataDirectory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace app {

namespace {
// An environment variable naming an absolute folder (a relative one would move with the current folder).
std::optional<std::filesystem::path> absolute(const DataDirectory::Lookup& environment, std::string_view name) {
    const auto value = environment(name);
    if (!value || value->empty()) return std::nullopt;
    std::filesystem::path path(*value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}
}  // namespace

std::optional<std::filesystem::path> DataDirectory::standard(const Lookup& environment) {
    if (const auto data = absolute(environment, "XDG_DATA_HOME")) return *data / "lanestrike";
    if (const auto home = absolute(environment, "HOME")) return *home / ".local" / "share" / "lanestrike";
    return std::nullopt;
}

std::optional<std::filesystem::path> DataDirectory::cache(const Lookup& environment) {
    if (const auto cache = absolute(environment, "XDG_CACHE_HOME")) return *cache / "lanestrike";
    if (const auto home = absolute(environment, "HOME")) return *home / ".cache" / "lanestrike";
    return std::nullopt;
}

DataDirectory::Lookup DataDirectory::processEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        // getenv needs text ending in a zero, which a string_view does not promise, hence the
        // copy.
        if (const char* value = std::getenv(std::string(name).c_str())) return std::string(value);
        return std::nullopt;
    };
}

bool DataDirectory::make(const std::filesystem::path& folder, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    std::error_code statCode;
    // What is there decides, not what create_directories reported. The second error code keeps the
    // first one for the message.
    if (std::filesystem::is_directory(folder, statCode)) return true;
    error = code ? code.message() : "something that is not a folder is in the way";
    return false;
}

// -1 marks a lock that owns nothing, so the descriptor is closed once only.
DataDirectory::Lock::Lock(Lock&& other) noexcept : descriptor_(other.descriptor_) { other.descriptor_ = -1; }

DataDirectory::Lock& DataDirectory::Lock::operator=(Lock&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = other.descriptor_;
        other.descriptor_ = -1;
    }
    return *this;
}

DataDirectory::Lock::~Lock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

DataDirectory::LockResult DataDirectory::lock(const std::filesystem::path& folder) {
    LockResult result;
    const std::filesystem::path file = folder / lockFileName;
    // Without O_CLOEXEC a program started from the game would inherit the descriptor and could
    // hold the lock after the game has ended.
    const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        result.error = std::strerror(errno);
        return result;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because pread and close may change errno.
        const int why = errno;
        result.inUse = why == EWOULDBLOCK;
        if (result.inUse) {
            // The holder wrote its process id into the file, for this message.
            char text[32] = {};
            const ssize_t got = ::pread(descriptor, text, sizeof text - 1, 0);
            std::string holder;
            for (ssize_t i = 0; i < got; ++i)
                if (text[i] >= '0' && text[i] <= '9') holder += text[i];
            result.error = holder.empty() ? "another copy of the game" : "another copy of the game (process " + holder + ")";
        } else {
            result.error = std::strerror(why);
        }
        ::close(descriptor);
        return result;
    }
    const std::string self = std::to_string(::getpid());
    // Emptied first, or 678 written over 12345 would read 67845. The id serves only the message,
    // so the lock stands even when writing it fails.
    if (::ftruncate(descriptor, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::pwrite(descriptor, self.data(), self.size(), 0);
    }
    result.lock.emplace(Lock(descriptor));
    return result;
}

}  // namespace app
