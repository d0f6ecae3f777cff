#pragma once

#include "platform/prefs/MemoryPreferenceStore.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The desktop store: one SQLite file. Every set is committed before it returns, so a killed process loses
// nothing it wrote. Values are also held in memory, which is what the getters read, and the memory always
// holds what the disk holds: a write the disk refuses (full, read-only, failing) is reported and dropped,
// and a group with any refused part is dropped whole, so no later write can commit half of it.
class SqlitePreferenceStore : public PreferenceStore {
public:
    using Report = std::function<void(const std::string&)>;

    // Opens the store in `file`, making its folders and the file as needed. A file that is not a valid store
    // (not SQLite, another program's database, damaged or cut short) is renamed to
    // "<file>.corrupt-<UTC time>", never deleted, and replaced by a fresh store; `report` is told both paths.
    // Returns null, after telling `report` why, only when no store can be had there at all (the folder
    // cannot be made, the file cannot be opened or moved aside). A value the store cannot hold (an integer
    // beyond 32 bits, a blob) is kept aside as text (KeptAside) and reported.
    //
    // ReadOnly only looks: it makes no folder and no file, moves nothing aside, keeps nothing aside, and
    // answers null (after telling `report`) when there is no valid store in `file`. Its sets are refused.
    enum class Access { ReadWrite, ReadOnly };
    static std::unique_ptr<SqlitePreferenceStore> open(const std::filesystem::path& file, Report report,
                                                       Access access = Access::ReadWrite);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;

    int getInt(std::string_view key, int defaultValue = 0) const override;
    float getFloat(std::string_view key, float defaultValue = 0) const override;
    std::string getString(std::string_view key, std::string_view defaultValue = "") const override;
    bool hasKey(std::string_view key) const override;
    std::vector<Entry> entries() const override;
    void beginGroup() override;
    void endGroup() override;
    std::uint64_t refusedWrites() const override { return refused_; }

    const std::filesystem::path& file() const { return file_; }
    // Where open() moved a file that was not a valid store, if it did.
    const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }

    struct CloseDatabase { void operator()(sqlite3* database) const; };
    struct FinalizeStatement { void operator()(sqlite3_stmt* statement) const; };
    using Database = std::unique_ptr<sqlite3, CloseDatabase>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

private:
    SqlitePreferenceStore(std::filesystem::path file, Report report, Database database, Statement upsert,
                          MemoryPreferenceStore values);
    void save(std::string_view key, PreferenceStore::Value value);
    bool execute(const char* sql, const char* what);
    // Drops the open group: the disk's transaction and the values it set in memory.
    void dropGroup();

    std::filesystem::path file_;
    Report report_;
    Database database_;   // declared before the statement: the statement is finalized first
    Statement upsert_;
    MemoryPreferenceStore values_;
    int groupDepth_ = 0;
    std::optional<MemoryPreferenceStore> beforeGroup_;   // the values when the open group began
    bool groupRefused_ = false;                          // the open group is dropped; its further sets are refused
    std::uint64_t refused_ = 0;
    std::optional<std::filesystem::path> movedAside_;
};

}  // namespace engine
