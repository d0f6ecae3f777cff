/*
 * Checks that the notifying store calls its listener once per commit: after each single write, and
 * once for a whole outermost group. The listener counts the rows through a connection of its own,
 * so each number it notes shows both that a call came and that the data was committed by then.
 */
#include "platform/prefs/NotifyingPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using engine::NotifyingPreferenceStore;
using engine::PreferenceWriteGroup;

namespace {

// Has to be declared before the store that uses it, so that the folder is removed only after the
// store is closed.
struct TempDir {
    fs::path path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "lanestrike-notify-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs a buffer it may change.
        path = mkdtemp(pattern.data());
    }
    ~TempDir() { fs::remove_all(path); }
};

// What another connection finds in the file: the rows a notification promises are already committed.
int committedRows(const fs::path& file) {
    sqlite3* db = nullptr;
    // Stays -1 if the file cannot be opened or the query fails, which sets a failure apart from an
    // empty table.
    int rows = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "SELECT count(*) FROM prefs",
            [](void* out, int, char** values, char**) {
                *static_cast<int*>(out) = std::stoi(values[0]);
                // Any other value would make sqlite3_exec stop with an error.
                return 0;
            },
            &rows, nullptr);
    }
    // Also needed after a failed open, which usually still leaves a handle to release; closing
    // null does nothing.
    sqlite3_close(db);
    return rows;
}

}  // namespace

TEST(NotifyingPreferenceStore, TellsAfterEachCommitAndOncePerOutermostGroup) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite3";
    std::vector<int> seen;   // the rows committed at each notification
    NotifyingPreferenceStore store(engine::SqlitePreferenceStore::open(file, {}), [&] { seen.push_back(committedRows(file)); });

    store.setInt("Coin", 5);
    store.setFloat("Key_Sound", 0.5f);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));

    {
        PreferenceWriteGroup outer(store);
        store.setInt("Coin", 1);
        {
            PreferenceWriteGroup inner(store);
            store.setString("Hero3", "owned");
        }
        store.setInt("Bean", 2);
        EXPECT_EQ(seen.size(), 2u) << "nothing is committed before the outermost group ends";
    }
    // The group rewrote Coin and added two keys, so 2 rows became 4 with a single notification.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 4}));

    { PreferenceWriteGroup empty(store); }
    store.endGroup();   // one end too many changes nothing
    EXPECT_EQ(seen.size(), 3u) << "a group without writes commits nothing to tell";
    EXPECT_EQ(store.getString("Hero3"), "owned");
    EXPECT_EQ(store.getInt("Coin"), 1);
}
