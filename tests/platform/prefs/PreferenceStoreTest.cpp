/*
 * Checks the preference stores in memory and in SQLite, groups of writes, the JSON dump, and the
 * keeping aside of files and values that cannot be read. The SQLite tests write to a file in a
 * temporary folder, then look at it again through a new store, as bytes, or through a raw
 * connection. What a store has to report goes to a callback and is collected, so a test can demand
 * silence or a certain message. Bodies that get killed or limit their own process run in a forked
 * child, which answers through its exit status.
 */
#include "platform/prefs/KeptAside.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferencesJson.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include "FailingFileLayer.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using engine::PreferenceStore;
using engine::PreferenceWriteGroup;
using engine::SqlitePreferenceStore;

namespace {

using TempDir = fixture::TempFolder;

// Opens a store and keeps every report it makes.
struct OpenedStore {
    // Declared before store because opening may already report, and the callback then writes into
    // this vector. It is also destroyed after the store. The callback holds the address of this
    // object, so an OpenedStore has to stay where it was built.
    std::vector<std::string> reports;
    std::unique_ptr<SqlitePreferenceStore> store;
    explicit OpenedStore(const fs::path& file)
        : store(SqlitePreferenceStore::open(file, [this](const std::string& line) { reports.push_back(line); })) {}
};

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& file, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // when the function returns. Earlier content is replaced.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<fs::path> setAsideFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& item : fs::directory_iterator(dir)) {
        // The prefix also matches the -wal and -shm files that were moved along, so a caller that
        // wants only the main file has to filter them out.
        if (item.path().filename().string().starts_with("prefs.sqlite3.corrupt-")) found.push_back(item.path());
    }
    return found;
}

// Runs `body` in a child process and returns its exit code; `body` returns 0 when all its checks hold.
int inChild(const std::function<int()>& body) {
    const pid_t child = fork();
    // _exit leaves at once, without the exit handlers and buffered output inherited from the test
    // process. A gtest failure recorded in the child would be lost to the parent, which is why
    // bodies return codes.
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    // Death by a signal becomes 128 plus its number, so SIGKILL (9) gives 137. Bodies have to
    // return codes below 128 to stay distinct from that.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

// The rule every store shares, checked on the in-memory store and on a SQLite store before and after a
// reopen, so that the value types survive the file.
TEST(PreferenceStore, AKeyHoldsOneValueOfOneType) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite3";
    auto check = [](const PreferenceStore& store) {
        EXPECT_FALSE(store.hasKey("missing"));
        EXPECT_EQ(store.getInt("missing", 7), 7);
        EXPECT_EQ(store.getFloat("missing", 1.0f), 1.0f);
        EXPECT_EQ(store.getString("missing"), "");
        EXPECT_EQ(store.getString("missing", "none"), "none");

        EXPECT_EQ(store.getInt("count"), 3);
        // No conversion takes place: the integer 3 read as a float gives the fallback, not 3.0.
        EXPECT_EQ(store.getFloat("count", -1.0f), -1.0f);
        EXPECT_EQ(store.getString("count", "x"), "x");
        // A real without a fraction is the case that could come back from a file as an integer.
        EXPECT_EQ(store.getFloat("whole"), 2.0f);
        EXPECT_EQ(store.getInt("whole", -1), -1);
        EXPECT_EQ(store.getString("was int"), "now text");
        EXPECT_EQ(store.getInt("was int", -1), -1);
        EXPECT_TRUE(store.hasKey("was int"));

        const std::vector<PreferenceStore::Entry> entries = store.entries();
        // A failed ASSERT leaves only this lambda, which must return void for it; the test around
        // it goes on. Five writes to three keys leave three entries, sorted by key.
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_EQ(entries[0].key, "count");
        EXPECT_EQ(entries[0].value, PreferenceStore::Value(3));
        EXPECT_EQ(entries[1].key, "was int");
        EXPECT_EQ(entries[1].value, PreferenceStore::Value(std::string("now text")));
        EXPECT_EQ(entries[2].key, "whole");
        EXPECT_EQ(entries[2].value, PreferenceStore::Value(2.0f));
    };
    // "count" goes from text to integer and "was int" the other way, so a second write has to
    // replace the type along with the value.
    auto fill = [](PreferenceStore& store) {
        store.setString("count", "three");
        store.setInt("count", 3);
        store.setFloat("whole", 2.0f);
        store.setInt("was int", 9);
        store.setString("was int", "now text");
    };

    engine::MemoryPreferenceStore memory;
    fill(memory);
    {
        SCOPED_TRACE("in memory");
        check(memory);
    }
    {
        // The block closes this store before the same file is opened again below.
        OpenedStore opened(file);
        ASSERT_TRUE(opened.store);
        fill(*opened.store);
        SCOPED_TRACE("sqlite");
        check(*opened.store);
    }
    OpenedStore reopened(file);
    ASSERT_TRUE(reopened.store);
    SCOPED_TRACE("sqlite, reopened");
    check(*reopened.store);
    EXPECT_TRUE(reopened.reports.empty());
}

TEST(SqlitePreferenceStore, KeepsEveryValueAcrossAReopen) {
    TempDir dir;
    // Neither folder exists yet, so opening has to create both.
    const fs::path file = dir.path / "deep" / "er" / "prefs.sqlite3";
    const std::string document = R"({"version":1.5,"charList":[{"id":0,"name":"K\u00e9","info":"\"quoted\""}]})";
    const std::string big(200'000, 'x');
    std::vector<PreferenceStore::Entry> written;
    {
        OpenedStore opened(file);
        ASSERT_TRUE(opened.store);
        PreferenceStore& store = *opened.store;
        store.setInt("IsFirt", 0);
        store.setInt("IsFirt", 1);
        // The smallest int is written as a difference because 2147483648 alone does not fit an
        // int.
        store.setInt("VARNO_COINS", -2147483647 - 1);
        store.setInt("Key_Health", 2147483647);
        store.setFloat("Key_Sound", 0.1f);
        store.setFloat("tiny", 1e-45f);
        store.setFloat("negative zero", -0.0f);
        store.setString("Key_Char", document);
        store.setString("big", big);
        store.setString("", "empty key");
        store.setString("empty", "");
        // The lengths are passed because a plain C string would end at the first zero byte; the
        // key is 3 + 1 + 6 = 10 bytes.
        store.setString(std::string("nul\0inside", 10), std::string("a\0b", 3));
        // Taken from the open store, so the loop below compares what it held in memory with what
        // the file gives back.
        written = store.entries();
        EXPECT_TRUE(opened.reports.empty());
    }
    OpenedStore reopened(file);
    ASSERT_TRUE(reopened.store);
    EXPECT_TRUE(reopened.reports.empty());
    EXPECT_EQ(reopened.store->entries().size(), written.size());
    for (const PreferenceStore::Entry& entry : written) {
        SCOPED_TRACE(entry.key);
        const std::vector<PreferenceStore::Entry> now = reopened.store->entries();
        const auto found = std::find_if(now.begin(), now.end(), [&](const auto& e) { return e.key == entry.key; });
        ASSERT_NE(found, now.end());
        EXPECT_EQ(found->value, entry.value);
    }
    EXPECT_EQ(reopened.store->getInt("IsFirt"), 1);
    // The loop above cannot see a lost sign, since -0.0f equals 0.0f. The fallback is positive, so
    // a missing key would fail here too.
    EXPECT_TRUE(std::signbit(reopened.store->getFloat("negative zero", 1.0f)));
    EXPECT_EQ(reopened.store->getString("big"), big);
}

// Each set is committed when it returns: a process killed right after its last set loses nothing.
TEST(SqlitePreferenceStore, AKilledWriterLosesNothing) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite3";
    constexpr int count = 300;
    const int status = inChild([&] {
        auto store = SqlitePreferenceStore::open(file, nullptr);
        if (!store) return 1;
        for (int i = 0; i < count; ++i) {
            store->setInt("int" + std::to_string(i), i * 7);
            store->setFloat("real" + std::to_string(i), i / 3.0f);
            // The text for 0 is empty, and reading it back with the fallback "?" tells an empty
            // value from a missing one.
            store->setString("text" + std::to_string(i), std::string(i, 'a' + i % 26));
        }
        // SIGKILL cannot be caught, so no destructor runs and the store is never closed: what the
        // parent finds was put there by the writes themselves.
        kill(getpid(), SIGKILL);
        return 2;
    });
    ASSERT_EQ(status, 128 + SIGKILL);

    OpenedStore reopened(file);
    ASSERT_TRUE(reopened.store);
    EXPECT_TRUE(reopened.reports.empty());
    const PreferenceStore& store = *reopened.store;
    EXPECT_EQ(store.entries().size(), 3u * count);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(store.getInt("int" + std::to_string(i), -1), i * 7);
        EXPECT_EQ(store.getFloat("real" + std::to_string(i), -1), i / 3.0f);
        EXPECT_EQ(store.getString("text" + std::to_string(i), "?"), std::string(i, 'a' + i % 26));
    }
}

// A group of writes is kept whole or not at all: a process killed inside one loses the whole group and
// nothing before it.
TEST(SqlitePreferenceStore, AKilledWriterKeepsGroupsWholeOrNotAtAll) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite3";
    const int status = inChild([&] {
        auto store = SqlitePreferenceStore::open(file, nullptr);
        if (!store) return 1;
        {
            PreferenceWriteGroup purchase(*store);
            store->setInt("VARNO_COINS", 50);
            {
                PreferenceWriteGroup inner(*store);
                store->setString("Key_Char", "hero bought");
            }
            // The outer group is still open here, so this reads a value that is not yet committed.
            if (store->getString("Key_Char") != "hero bought") return 3;
        }
        // Still open when the process dies, so its end, which would commit it, is never reached.
        PreferenceWriteGroup unfinished(*store);
        store->setInt("VARNO_COINS", 0);
        store->setString("Key_Char", "half a purchase");
        kill(getpid(), SIGKILL);
        return 2;
    });
    ASSERT_EQ(status, 128 + SIGKILL);

    OpenedStore reopened(file);
    ASSERT_TRUE(reopened.store);
    // 50 comes from the finished group; 0 would mean that a part of the unfinished one got
    // through.
    EXPECT_EQ(reopened.store->getInt("VARNO_COINS"), 50);
    EXPECT_EQ(reopened.store->getString("Key_Char"), "hero bought");
}

// Whatever is found where the store should be is kept under a new name, byte for byte, and the game goes on
// with a fresh store that works like any other.
TEST(SqlitePreferenceStore, AFileThatIsNotAStoreIsSetAsideAndReplaced) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite3";

    const fs::path made = dir.path / "made.sqlite3";
    {
        auto store = SqlitePreferenceStore::open(made, nullptr);
        // About 150 kB of text fills many pages, so cutting the file in half takes away pages the
        // database still refers to. The store is closed at the end of the block, before its bytes
        // are read.
        for (int i = 0; i < 50; ++i) store->setString("doc" + std::to_string(i), std::string(3000, 'd'));
    }
    const std::string whole = readFile(made);
    sqlite3* other = nullptr;
    sqlite3_open((dir.path / "other.db").c_str(), &other);
    sqlite3_exec(other, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(other);

    struct Case { const char* what; std::string bytes; const char* reason; };
    // The damaged header keeps the correct first 16 bytes, with their closing zero, and fills the
    // rest up to 16 + 4080 = 4096 bytes. The last case is a sound database that holds another
    // program's table. Each reason only has to occur within the report.
    const std::vector<Case> cases = {
        {"plain text", "these are not the preferences you are looking for\n", "file is not a database"},
        {"a store cut short", whole.substr(0, whole.size() / 2), "malformed"},
        {"a damaged header", std::string("SQLite format 3\0", 16) + std::string(4080, '\x7f'), "not a database"},
        {"another program's database", readFile(dir.path / "other.db"), "another kind of database"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(file, c.bytes);
        {
            OpenedStore opened(file);
            ASSERT_TRUE(opened.store);
            const std::vector<fs::path> aside = setAsideFiles(dir.path);
            // Exactly one file, so no -wal or -shm may be left beside it under the prefix.
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(readFile(aside[0]), c.bytes);
            ASSERT_EQ(opened.reports.size(), 1u);
            // The new name begins with the old path, so the closing quote is part of the search:
            // without it, the new name alone would satisfy this check.
            EXPECT_NE(opened.reports[0].find(file.string() + "\""), std::string::npos) << opened.reports[0];
            EXPECT_NE(opened.reports[0].find(aside[0].string()), std::string::npos) << opened.reports[0];
            EXPECT_NE(opened.reports[0].find(c.reason), std::string::npos) << opened.reports[0];
            EXPECT_TRUE(opened.store->entries().empty());
            opened.store->setInt("IsFirt", 1);
            // The next case counts the files set aside again and has to find only its own.
            fs::remove(aside[0]);
        }
        OpenedStore reopened(file);
        ASSERT_TRUE(reopened.store);
        EXPECT_TRUE(reopened.reports.empty());
        EXPECT_EQ(reopened.store->getInt("IsFirt"), 1);
    }
}

TEST(SqlitePreferenceStore, APlaceWhereNoStoreCanBeIsReportedNotThrown) {
    TempDir dir;
    writeFile(dir.path / "a file", "x");
    fs::create_directory(dir.path / "a folder");
    // The first path needs a folder where a plain file stands, and the second has a folder where
    // the file should be.
    for (const fs::path& file : {dir.path / "a file" / "prefs.sqlite3", dir.path / "a folder"}) {
        SCOPED_TRACE(file.string());
        OpenedStore opened(file);
        EXPECT_FALSE(opened.store);
        ASSERT_EQ(opened.reports.size(), 1u);
        EXPECT_NE(opened.reports[0].find(file.string()), std::string::npos) << opened.reports[0];
    }
}

// A full disk, made real for one child process by a file size limit: the refused write is reported, is
// dropped from memory as it was from the disk, and leaves what was stored before intact.
TEST(SqlitePreferenceStore, ARefusedWriteIsReportedAndDropped) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite3";
    // 1 MiB, sixteen times the 64 KiB limit set below, so this value cannot fit while the small
    // ones before it did.
    const std::string big(1 << 20, 'b');
    const int status = inChild([&] {
        std::vector<std::string> reports;
        auto store = SqlitePreferenceStore::open(file, [&](const std::string& line) { reports.push_back(line); });
        if (!store) return 1;
        store->setInt("VARNO_COINS", 500);
        store->setString("Key_Char", "before");
        // Crossing the limit raises SIGXFSZ, which would end the process by default. With the
        // signal ignored, the write fails with an error that SQLite can hand on.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1 << 16, 1 << 16};
        // Set after the first two writes, which have to succeed. The limit holds for the whole
        // process and the hard limit is lowered too, so this belongs in a child.
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
        const bool held = engine::writesHeld(*store, [&] { store->setString("Key_Char", big); });
        // Each check has a return code of its own, which the parent's assertion then shows.
        if (held || reports.size() != 1 || reports[0].find("could not save preference \"Key_Char\"") == std::string::npos)
            return 3;
        if (store->getString("Key_Char") != "before" || store->getInt("VARNO_COINS") != 500) return 4;
        return 0;
    });
    ASSERT_EQ(status, 0);

    OpenedStore reopened(file);
    ASSERT_TRUE(reopened.store);
    EXPECT_TRUE(reopened.reports.empty());
    EXPECT_EQ(reopened.store->getInt("VARNO_COINS"), 500);
    EXPECT_EQ(reopened.store->getString("Key_Char"), "before");
}

// Whichever write of a group fails, the group is dropped whole, in memory as on the disk, the caller is told,
// and the next write commits only itself: never half of the group before it.
TEST(SqlitePreferenceStore, AGroupWithARefusedWriteIsDroppedWhole) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite3";
    // Built before the store is opened and, being declared first, destroyed after it is closed.
    FailingFileLayer disk;
    OpenedStore opened(file);
    ASSERT_TRUE(opened.store);
    SqlitePreferenceStore& store = *opened.store;
    store.setInt("VARNO_COINS", 1402);
    // 6000 bytes exceed a 4096-byte page, so a group writes several pages and a failure can fall
    // between them.
    store.setString("Key_Char", std::string(6000, 'L'));   // a roster of several pages

    int purchases = 0;
    // n moves the failure from the first write onwards. Once it lies beyond the writes a group
    // makes, nothing fails and the purchase goes through.
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE("write " + std::to_string(n) + " fails");
        for (const int code : {SQLITE_FULL, SQLITE_IOERR_WRITE}) {
            const auto before = inMemory(store);
            disk.failWrite(n, code);
            PreferenceWriteGroup purchase(store);
            store.setInt("VARNO_COINS", store.getInt("VARNO_COINS") - 1);
            store.setString("Key_Char", std::string(6000, static_cast<char>('a' + purchases % 26)));
            // The group object lives on to the end of the loop body, so commit() already has to
            // end the group; otherwise the single write below would not be committed by itself.
            const bool held = purchase.commit();
            EXPECT_EQ(held, !disk.fired());
            // Holds for both outcomes: the store never shows a state that the file does not have.
            EXPECT_EQ(inMemory(store), onDisk(file));
            if (held) {
                ++purchases;
            } else {
                EXPECT_EQ(inMemory(store), before);
            }
            // Disarms the failure, so the write that follows can succeed.
            disk.failWrite(0);
            store.setInt("Key_Sound", n);   // a later single write
            EXPECT_EQ(inMemory(store), onDisk(file));
            // Each purchase that held took one coin. If a dropped group had slipped in with the
            // later write, the number would be one too low.
            EXPECT_EQ(store.getInt("VARNO_COINS"), 1402 - purchases);
        }
    }
    // Two error codes for 40 positions make 80 tries. Both bounds together show that some groups
    // held and some were refused, so both branches above were taken.
    EXPECT_GT(purchases, 0);
    EXPECT_LT(purchases, 80);
}

TEST(PreferenceStore, DumpsEveryKeyAsOneJsonObject) {
    engine::MemoryPreferenceStore store;
    store.setString("Key_Char", R"({"version":1.0})");
    store.setFloat("Key_Sound", 0.1f);
    store.setFloat("saiyan", 2.0f);
    store.setInt("IsFirt", 1);
    store.setInt("VARNO_COINS", -40);
    // Keys are sorted by their bytes, so capitals come first and "saiyan" last. A text that itself
    // holds JSON stays an escaped string and is not nested.
    EXPECT_EQ(engine::dumpPreferencesJson(store),
              R"({"IsFirt":1,"Key_Char":"{\"version\":1.0}","Key_Sound":0.1,"VARNO_COINS":-40,"saiyan":2.0})");
    EXPECT_EQ(engine::dumpPreferencesJson(engine::MemoryPreferenceStore{}), "{}");
}

// A value this build cannot hold is kept aside as text under a key of its own, so that the next write of its
// key loses nothing; the game then reads the key as missing.
TEST(SqlitePreferenceStore, AValueItCannotHoldIsKeptAside) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite3";
    { OpenedStore made(file); }
    sqlite3* raw = nullptr;
    sqlite3_open(file.c_str(), &raw);
    // Written past the store, into the table that opening it once has created. 4294967296 is 2^32,
    // beyond an int, and a blob is none of the three value types.
    sqlite3_exec(raw, "INSERT INTO prefs VALUES ('VARNO_COINS', 4294967296), ('Gdpr', x'00ff01')", nullptr, nullptr,
                 nullptr);
    sqlite3_close(raw);

    {
        OpenedStore opened(file);
        ASSERT_TRUE(opened.store);
        EXPECT_FALSE(opened.store->hasKey("VARNO_COINS"));
        EXPECT_EQ(opened.store->getString("VARNO_COINS.unreadable"), "4294967296");
        // The length is given because the value begins with a zero byte.
        EXPECT_EQ(opened.store->getString("Gdpr.unreadable"), std::string("\0\xff\x01", 3));
        ASSERT_EQ(opened.reports.size(), 2u);
        for (const std::string& line : opened.reports) EXPECT_NE(line.find(".unreadable\""), std::string::npos) << line;
        // Replaces the oversized row, so only the blob is left to report at the next opening.
        opened.store->setInt("VARNO_COINS", 10);
    }
    OpenedStore reopened(file);
    EXPECT_TRUE(reopened.reports.size() == 1u) << "only the blob is still there to be found";
    EXPECT_EQ(reopened.store->getInt("VARNO_COINS"), 10);
    EXPECT_EQ(reopened.store->getString("VARNO_COINS.unreadable"), "4294967296");
    EXPECT_FALSE(reopened.store->hasKey("Gdpr.unreadable-2")) << "kept once, not at every start";
}

// Each value set aside is kept under a key of its own, the same value once, and no more than the bound.
TEST(KeptAside, KeepsEachValueOnceUpToTheBound) {
    engine::MemoryPreferenceStore store;
    using engine::KeptAside;
    EXPECT_EQ(KeptAside::keep(store, "Key_Char", std::string("first")).key, "Key_Char.unreadable");
    // The same value again gives the key it already has and adds no entry.
    const KeptAside again = KeptAside::keep(store, "Key_Char", std::string("first"));
    EXPECT_EQ(again.outcome, KeptAside::Outcome::AlreadyKept);
    EXPECT_EQ(again.key, "Key_Char.unreadable");
    // The first copy has the bare suffix; numbering starts at 2 with the second.
    EXPECT_EQ(KeptAside::keep(store, "Key_Char", std::string("second")).key, "Key_Char.unreadable-2");
    EXPECT_EQ(store.getString("Key_Char.unreadable"), "first");
    EXPECT_EQ(store.getString("Key_Char.unreadable-2"), "second");
    // Two places are taken already, so counting from 3 fills the store exactly to the bound.
    for (int i = 3; i <= KeptAside::maxCopies; ++i)
        EXPECT_TRUE(KeptAside::keep(store, "Key_Char", "copy " + std::to_string(i)).isNew());
    const KeptAside full = KeptAside::keep(store, "Key_Char", std::string("one too many"));
    EXPECT_EQ(full.outcome, KeptAside::Outcome::Full);
    EXPECT_NE(full.said().find("not kept"), std::string::npos);
    // Shows that the refused value was not stored, and that keep does not write the original key
    // itself.
    EXPECT_EQ(store.entries().size(), static_cast<std::size_t>(KeptAside::maxCopies));
    EXPECT_EQ(KeptAside::keep(store, "IsFirt", 0).key, "IsFirt.unreadable") << "each key has its own copies";
}

// A file that is not a store is moved aside as it was found: its write-ahead log is not folded into it, it is
// not switched to another journal, and its -wal and -shm go with it.
TEST(SqlitePreferenceStore, AFileSetAsideIsMovedUntouched) {
    TempDir dir;
    const fs::path file = dir.path / "prefs.sqlite3";
    struct Case {
        const char* what;
        const char* sql;
        bool wal;
    };
    const Case cases[] = {
        {"another program's database with a write-ahead log",
         "PRAGMA journal_mode = WAL; CREATE TABLE scores (name TEXT); INSERT INTO scores VALUES ('a');", true},
        {"a store of the wrong layout",
         "PRAGMA application_id = 1280528466; PRAGMA user_version = 1; CREATE TABLE prefs (name TEXT);", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the case before left behind, so that only files from this one are found.
        for (const auto& item : fs::directory_iterator(dir.path)) fs::remove(item.path());
        sqlite3* raw = nullptr;
        sqlite3_open(file.c_str(), &raw);
        sqlite3_exec(raw, c.sql, nullptr, nullptr, nullptr);
        // Leave the log as a killed program would: not folded into the file.
        sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(raw);
        // Read before the store touches the file, as the bytes to compare with afterwards.
        const std::string main = readFile(file);
        const std::string log = c.wal ? readFile(file.string() + "-wal") : std::string();
        // Makes sure the log outlived the closing of the raw connection; without it the first case
        // would prove nothing.
        ASSERT_EQ(c.wal, !log.empty());

        OpenedStore opened(file);
        ASSERT_TRUE(opened.store);
        const std::vector<fs::path> aside = setAsideFiles(dir.path);
        const auto kept = std::find_if(aside.begin(), aside.end(), [](const fs::path& p) {
            return !p.string().ends_with("-wal") && !p.string().ends_with("-shm");
        });
        ASSERT_NE(kept, aside.end());
        EXPECT_EQ(readFile(*kept), main);
        if (c.wal) {
            EXPECT_EQ(readFile(kept->string() + "-wal"), log);
            // The -shm file is only an index that SQLite can rebuild from the log, so it has to be
            // there but its bytes are not compared.
            EXPECT_TRUE(fs::exists(kept->string() + "-shm"));
        }
    }
}

// Only looking: no folder, no file, nothing moved aside, and a clear answer when there is nothing to read.
TEST(SqlitePreferenceStore, OpenedReadOnlyItChangesNothing) {
    TempDir dir;
    // The callback refers to the caller's vector, so the vector has to outlive the returned store.
    const auto readOnly = [](const fs::path& file, std::vector<std::string>& reports) {
        return SqlitePreferenceStore::open(file, [&](const std::string& l) { reports.push_back(l); },
                                           SqlitePreferenceStore::Access::ReadOnly);
    };
    std::vector<std::string> reports;
    EXPECT_FALSE(readOnly(dir.path / "none" / "prefs.sqlite3", reports));
    EXPECT_FALSE(fs::exists(dir.path / "none"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("no saved game"), std::string::npos) << reports[0];

    const fs::path file = dir.path / "prefs.sqlite3";
    writeFile(file, "not a store");
    // Emptied before each opening, so that the counts below concern that opening alone.
    reports.clear();
    EXPECT_FALSE(readOnly(file, reports));
    EXPECT_EQ(readFile(file), "not a store");
    EXPECT_TRUE(setAsideFiles(dir.path).empty());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("not a valid store"), std::string::npos) << reports[0];

    fs::remove(file);
    { OpenedStore(file).store->setInt("VARNO_COINS", 650); }
    reports.clear();
    const auto store = readOnly(file, reports);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getInt("VARNO_COINS"), 650);
    // The refused write changes neither the file nor the value in memory, which stays at 650.
    EXPECT_FALSE(engine::writesHeld(*store, [&] { store->setInt("VARNO_COINS", 1); }));
    EXPECT_EQ(store->getInt("VARNO_COINS"), 650);
}
