#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace fixture {

// A folder of the temporary folder that no other test program uses at the same time (test runs of several
// worktrees share /tmp, and a saved game's folder is held by one run at a time): the name with this process's
// id. Emptied and made afresh.
inline std::filesystem::path freshFolder(std::string_view name) {
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / (std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// A folder of its own, removed with everything in it when the test is over.
struct TempFolder {
    std::filesystem::path path;
    explicit TempFolder(std::string_view name = "lanestrike") {
        std::string pattern = (std::filesystem::path(testing::TempDir()) / (std::string(name) + "-XXXXXX")).string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

}  // namespace fixture
