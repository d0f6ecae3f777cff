#include "platform/prefs/SqlitePreferenceStore.h"

#include "platform/prefs/KeptAside.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Marks a SQLite file as this game's store, so that another program's database at the same path is never
// taken for one. kFormat counts changes of the table layout.
constexpr int kApplicationId = 0x4C535052;
constexpr int kFormat = 1;
// Another copy of the game writing at the same moment is waited for this long, then the write is reported.
constexpr int kBusyMilliseconds = 100;

// Built up in place: g++ 12 at -O2 takes "\"" + text + "\"" for an overlapping copy (-Wrestrict).
std::string quoted(const fs::path& path) {
    std::string text = "\"";
    text += path.native();
    text += '"';
    return text;
}

enum class Outcome { Ready, NotAStore, Failed };

// A value the store cannot hold as it is (an integer beyond 32 bits, a blob), kept as text under its own key.
struct Stray {
    std::string key;
    std::string value;
    std::string what;
};


struct Connection {
    Outcome outcome = Outcome::Failed;
    std::string problem;
    SqlitePreferenceStore::Database database;
    SqlitePreferenceStore::Statement upsert;
    MemoryPreferenceStore values;
    std::vector<Stray> strays;
    std::string journal;   // the journal mode, when the file would not take the write-ahead log
};

bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

SqlitePreferenceStore::Statement prepare(sqlite3* database, const char* sql, int& code, unsigned flags = 0) {
    sqlite3_stmt* statement = nullptr;
    code = sqlite3_prepare_v3(database, sql, -1, flags, &statement, nullptr);
    return SqlitePreferenceStore::Statement(statement);
}

// Runs a query of one row and one column; `text` gets the value, or stays empty when there is no row.
int queryText(sqlite3* database, const char* sql, std::string& text) {
    int code = SQLITE_OK;
    const SqlitePreferenceStore::Statement statement = prepare(database, sql, code);
    if (code != SQLITE_OK) return code;
    code = sqlite3_step(statement.get());
    text.clear();
    if (code == SQLITE_ROW) {
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        if (value) text = value;
        return SQLITE_OK;
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

Outcome fail(Connection& connection, int code) {
    connection.problem = connection.database ? sqlite3_errmsg(connection.database.get()) : sqlite3_errstr(code);
    return isDamage(code) ? Outcome::NotAStore : Outcome::Failed;
}

Outcome notAStore(Connection& connection, std::string problem) {
    connection.problem = std::move(problem);
    return Outcome::NotAStore;
}

// Reads every row into memory. A row this build cannot hold is kept aside in `strays`, for the store to put
// under a key of its own once it is open: the row itself stays in the file until its key is written again.
int loadValues(sqlite3* database, MemoryPreferenceStore& values, std::vector<Stray>& strays) {
    int code = SQLITE_OK;
    const SqlitePreferenceStore::Statement select = prepare(database, "SELECT key, value FROM prefs", code);
    if (code != SQLITE_OK) return code;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        if (!keyText) continue;   // the table's layout rules this out
        const std::string key(keyText, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
        const auto text = [row] {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 1));
            return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, 1))) : std::string();
        };
        switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(row, 1);
            if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
                strays.push_back({key, std::to_string(number), "an integer beyond 32 bits"});
            else
                values.setInt(key, static_cast<int>(number));
            break;
        }
        case SQLITE_FLOAT:
            values.setFloat(key, static_cast<float>(sqlite3_column_double(row, 1)));
            break;
        case SQLITE_TEXT:
            values.setString(key, text());
            break;
        default:
            strays.push_back({key, text(), "a value of no known type"});
        }
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// SQLite reports some damage over several lines; a report is one line.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return text;
}

Outcome setUp(Connection& connection, const fs::path& file, bool readOnly) {
    sqlite3* raw = nullptr;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int code = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    connection.database.reset(raw);   // even a failed open hands back a handle to close
    if (code != SQLITE_OK) return fail(connection, code);
    sqlite3* database = raw;
    sqlite3_extended_result_codes(database, 1);
    sqlite3_busy_timeout(database, kBusyMilliseconds);
    // Until the file proves to be a store, closing it must not fold its -wal into it: a file set aside is
    // kept as it was found.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // SQLite reads the file lazily: the first query is where a file that is not a database shows.
    std::string applicationId, format, tables;
    if ((code = queryText(database, "PRAGMA application_id", applicationId)) != SQLITE_OK ||
        (code = queryText(database, "PRAGMA user_version", format)) != SQLITE_OK ||
        (code = queryText(database, "SELECT count(*) FROM sqlite_schema", tables)) != SQLITE_OK) {
        return fail(connection, code);
    }
    if (applicationId == "0" && format == "0" && tables == "0") {
        if (readOnly) return notAStore(connection, "empty: it holds no saved game");
        const std::string create = "BEGIN IMMEDIATE;"
                                   "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL)"
                                   " STRICT, WITHOUT ROWID;"
                                   "PRAGMA application_id = " + std::to_string(kApplicationId) + ";"
                                   "PRAGMA user_version = " + std::to_string(kFormat) + ";"
                                   "COMMIT;";
        if ((code = sqlite3_exec(database, create.c_str(), nullptr, nullptr, nullptr)) != SQLITE_OK) {
            return fail(connection, code);
        }
    } else if (applicationId != std::to_string(kApplicationId) || format != std::to_string(kFormat)) {
        return notAStore(connection,
                         "another kind of database: application id " + applicationId + ", format " + format);
    }

    std::string check;
    if ((code = queryText(database, "PRAGMA quick_check", check)) != SQLITE_OK) return fail(connection, code);
    if (check != "ok") return notAStore(connection, "damaged: " + oneLine(check));

    connection.upsert = prepare(database,
                                "INSERT INTO prefs (key, value) VALUES (?1, ?2)"
                                " ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                                code, SQLITE_PREPARE_PERSISTENT);
    if ((code & 0xff) == SQLITE_ERROR) {
        return notAStore(connection, std::string("wrong layout: ") + sqlite3_errmsg(database));
    }
    if (code != SQLITE_OK) return fail(connection, code);
    if ((code = loadValues(database, connection.values, connection.strays)) != SQLITE_OK) return fail(connection, code);
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (readOnly) return Outcome::Ready;

    // Only a file known to be a store is switched to the write-ahead log.
    std::string journal;
    if ((code = queryText(database, "PRAGMA journal_mode = WAL", journal)) != SQLITE_OK) {
        return fail(connection, code);
    }
    if (journal != "wal") connection.journal = journal;
    if ((code = sqlite3_exec(database, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK) {
        return fail(connection, code);
    }
    return Outcome::Ready;
}

Connection connect(const fs::path& file, bool readOnly) {
    Connection connection;
    connection.outcome = setUp(connection, file, readOnly);
    return connection;
}

std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

constexpr const char* companionSuffixes[] = {"-wal", "-shm", "-journal"};

// Which of the journal files SQLite keeps beside the file are there.
std::vector<std::string> companionsOf(const fs::path& file) {
    std::vector<std::string> found;
    std::error_code code;
    for (const char* suffix : companionSuffixes)
        if (fs::exists(file.string() + suffix, code)) found.push_back(suffix);
    return found;
}

// Renames the file, and the journal files that were beside it (`found`), to a name of its own; journal files
// SQLite only made while looking at it are removed. Returns the new name of the file, or nothing with `error`
// set.
std::optional<fs::path> setAside(const fs::path& file, const std::vector<std::string>& found, std::string& error) {
    const std::string base = file.string() + ".corrupt-" + utcStamp();
    fs::path target = base;
    std::error_code code;
    for (int n = 2; fs::exists(target, code); ++n) target = base + "-" + std::to_string(n);
    fs::rename(file, target, code);
    if (code) {
        error = code.message();
        return std::nullopt;
    }
    for (const char* suffix : companionSuffixes) {
        const fs::path companion = file.string() + suffix;
        if (!fs::exists(companion, code)) continue;
        if (std::find(found.begin(), found.end(), suffix) == found.end()) {
            fs::remove(companion, code);
            continue;
        }
        fs::rename(companion, target.string() + suffix, code);
        if (code) {
            error = "moved " + quoted(file) + " but not " + quoted(companion) + ": " + code.message();
            return std::nullopt;
        }
    }
    return target;
}

}  // namespace

void SqlitePreferenceStore::CloseDatabase::operator()(sqlite3* database) const { sqlite3_close(database); }

void SqlitePreferenceStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::open(const fs::path& file, Report report,
                                                                   Access access) {
    if (!report) report = [](const std::string&) {};
    const bool readOnly = access == Access::ReadOnly;
    std::error_code code;
    if (readOnly) {
        if (!fs::exists(file, code)) {
            report("there is no saved game at " + quoted(file));
            return nullptr;
        }
    } else if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), code);
        if (code) {
            report("cannot make the folder of the preference store " + quoted(file) + ": " + code.message());
            return nullptr;
        }
    }

    const std::vector<std::string> companions = companionsOf(file);
    std::optional<fs::path> movedAside;
    Connection connection = connect(file, readOnly);
    if (connection.outcome == Outcome::NotAStore && readOnly) {
        report("preference store " + quoted(file) + " is not a valid store (" + connection.problem + ")");
        return nullptr;
    }
    if (connection.outcome == Outcome::NotAStore) {
        connection.database.reset();   // let go of the file before it is renamed
        std::string error;
        const std::optional<fs::path> aside = setAside(file, companions, error);
        if (!aside) {
            report("preference store " + quoted(file) + " is not a valid store (" + connection.problem +
                   ") and cannot be moved aside: " + error);
            return nullptr;
        }
        report("preference store " + quoted(file) + " is not a valid store (" + connection.problem +
               "); moved it to " + quoted(*aside) + " and started a fresh one");
        connection = connect(file, readOnly);
        movedAside = aside;
    }
    if (connection.outcome != Outcome::Ready) {
        report("cannot open the preference store " + quoted(file) + ": " + connection.problem);
        return nullptr;
    }
    if (!connection.journal.empty())
        report("preference store " + quoted(file) + " keeps journal mode \"" + connection.journal + "\"; writes still commit");
    std::unique_ptr<SqlitePreferenceStore> store(
        new SqlitePreferenceStore(file, report, std::move(connection.database), std::move(connection.upsert),
                                  std::move(connection.values)));
    store->movedAside_ = movedAside;
    for (const Stray& stray : connection.strays) {
        const std::string where = "preference \"" + stray.key + "\" in " + quoted(file) + " holds " + stray.what;
        if (readOnly) {
            report(where + "; left out");
            continue;
        }
        const KeptAside kept = KeptAside::keep(*store, stray.key, stray.value);
        report(where + "; " + kept.said() + ", and the game goes on as if the key were missing");
    }
    return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(fs::path file, Report report, Database database, Statement upsert,
                                             MemoryPreferenceStore values)
    : file_(std::move(file)),
      report_(std::move(report)),
      database_(std::move(database)),
      upsert_(std::move(upsert)),
      values_(std::move(values)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

void SqlitePreferenceStore::save(std::string_view key, PreferenceStore::Value value) {
    if (groupRefused_) {
        ++refused_;
        report_("did not save preference \"" + std::string(key) + "\": the group of writes it belongs to was refused");
        return;
    }
    sqlite3_stmt* statement = upsert_.get();
    // The bound texts only need to live until the step below, so SQLite need not copy them.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, 2, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, 2, *real);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    const int code = sqlite3_step(statement);
    std::string problem = code == SQLITE_DONE ? std::string() : sqlite3_errmsg(database_.get());
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (problem.empty()) {
        values_.set(key, std::move(value));
        return;
    }
    ++refused_;
    if (groupDepth_ > 0) {
        dropGroup();
        report_("could not save preference \"" + std::string(key) + "\" to " + quoted(file_) + ": " + problem +
                "; the whole group of writes it belongs to is dropped, the saved game keeps what it held before");
    } else {
        report_("could not save preference \"" + std::string(key) + "\" to " + quoted(file_) + ": " + problem +
                "; it keeps the value it had");
    }
}

bool SqlitePreferenceStore::execute(const char* sql, const char* what) {
    if (sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    report_(std::string("could not ") + what + " in " + quoted(file_) + ": " + sqlite3_errmsg(database_.get()));
    return false;
}

void SqlitePreferenceStore::dropGroup() {
    // SQLite rolls some failures back itself; whatever is still open goes now.
    if (!sqlite3_get_autocommit(database_.get())) sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    if (beforeGroup_) values_ = std::move(*beforeGroup_);
    beforeGroup_.reset();
    groupRefused_ = true;
}

void SqlitePreferenceStore::beginGroup() {
    if (groupDepth_++ > 0) return;
    groupRefused_ = false;
    beforeGroup_ = values_;
    // Without the transaction the group's sets would commit one by one: refuse the group instead.
    if (!execute("BEGIN IMMEDIATE", "start a group of writes")) {
        ++refused_;
        dropGroup();
    }
}

void SqlitePreferenceStore::endGroup() {
    if (groupDepth_ == 0 || --groupDepth_ > 0) return;
    if (!groupRefused_ && !execute("COMMIT", "commit a group of writes")) {
        ++refused_;
        report_("the group of writes is dropped; the saved game keeps what it held before");
        dropGroup();
    }
    beforeGroup_.reset();
    groupRefused_ = false;
}

void SqlitePreferenceStore::setInt(std::string_view key, int value) { save(key, value); }

void SqlitePreferenceStore::setFloat(std::string_view key, float value) { save(key, value); }

void SqlitePreferenceStore::setString(std::string_view key, std::string_view value) {
    save(key, std::string(value));
}

int SqlitePreferenceStore::getInt(std::string_view key, int defaultValue) const {
    return values_.getInt(key, defaultValue);
}

float SqlitePreferenceStore::getFloat(std::string_view key, float defaultValue) const {
    return values_.getFloat(key, defaultValue);
}

std::string SqlitePreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    return values_.getString(key, defaultValue);
}

bool SqlitePreferenceStore::hasKey(std::string_view key) const { return values_.hasKey(key); }

std::vector<PreferenceStore::Entry> SqlitePreferenceStore::entries() const { return values_.entries(); }

}  // namespace engine
