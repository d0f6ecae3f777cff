/*
 * A test aid that makes one chosen SQLite write fail, with two helpers that read a preference
 * store's content from disk and from memory. The class registers itself as SQLite's default file
 * layer (VFS) and wraps each opened file, passing calls on to the layer that was the default
 * before; only write() can step in. SQLite calls it through plain function pointers, so all of
 * them find the object through one static pointer. The object must therefore outlive every
 * database opened through it.
 */
#pragma once

#include "platform/prefs/PreferenceStore.h"

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

// SQLite's own file layer with one fault added: the Nth write to a file after failWrite(N) fails, as a disk
// that is full for a moment (or a failing one) would; later writes work again. While it exists it is the
// default file layer, so every store opened meanwhile goes through it. One at a time.
class FailingFileLayer {
public:
    FailingFileLayer() : real_(sqlite3_vfs_find(nullptr)) {
        // Set before registration, because the forwarding functions reach the real layer through
        // this pointer.
        active_ = this;
        // Version 2 tells SQLite that xCurrentTimeInt64 is filled in; the system-call members of
        // version 3 are not offered.
        layer_.iVersion = 2;
        // SQLite allocates this many bytes for each file it opens, so the size covers the wrapper
        // and the real layer's own file object behind it.
        layer_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        layer_.mxPathname = real_->mxPathname;
        layer_.zName = "lanestrike-failing";
        layer_.xOpen = &open;
        // The real layer's functions are handed the real layer and not this one, since they may
        // rely on their own structure. The lambdas capture nothing, as they must convert to C
        // function pointers.
        layer_.xDelete = [](sqlite3_vfs*, const char* name, int sync) { return real()->xDelete(real(), name, sync); };
        layer_.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) {
            return real()->xAccess(real(), name, flags, out);
        };
        layer_.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
            return real()->xFullPathname(real(), name, size, out);
        };
        layer_.xRandomness = [](sqlite3_vfs*, int size, char* out) { return real()->xRandomness(real(), size, out); };
        layer_.xSleep = [](sqlite3_vfs*, int micro) { return real()->xSleep(real(), micro); };
        layer_.xCurrentTime = [](sqlite3_vfs*, double* out) { return real()->xCurrentTime(real(), out); };
        layer_.xGetLastError = [](sqlite3_vfs*, int size, char* out) { return real()->xGetLastError(real(), size, out); };
        layer_.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* out) {
            return real()->xCurrentTimeInt64(real(), out);
        };
        // The 1 makes this the default layer, which is what brings in stores that open a database
        // without naming one.
        sqlite3_vfs_register(&layer_, 1);
    }
    // Registering the real layer again with 1 makes it the default once more. The pointer is
    // cleared last, as any call still passing through the layer would need it.
    ~FailingFileLayer() {
        sqlite3_vfs_unregister(&layer_);
        sqlite3_vfs_register(real_, 1);
        active_ = nullptr;
    }
    // SQLite keeps the address of layer_, so the object can't be copied or moved elsewhere.
    FailingFileLayer(const FailingFileLayer&) = delete;
    FailingFileLayer& operator=(const FailingFileLayer&) = delete;

    // The nth write from now fails with `code` (SQLITE_FULL: the disk is full; SQLITE_IOERR_WRITE: it fails).
    void failWrite(int n, int code = SQLITE_FULL) {
        // The count spans all files of the layer, so writes to a journal or log use it up just as
        // those to the database do. Calling this again replaces an armed failure, and 0 disarms
        // it.
        countdown_ = n;
        code_ = code;
        fired_ = false;
    }
    // Whether the armed write has failed.
    bool fired() const { return fired_; }
    // Counts from the creation of the layer and includes the write that was made to fail.
    std::uint64_t writes() const { return writes_; }

private:
    struct File {
        // Must stay the first member: SQLite hands back a pointer to it, which is cast to File to
        // find the real file.
        sqlite3_file base;
        sqlite3_file* real;   // SQLite's own file, which follows this one in the same block
    };

    static sqlite3_vfs* real() { return active_->real_; }
    static sqlite3_file* inner(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real; }

    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        File* mine = reinterpret_cast<File*>(file);
        // The real file starts right behind the wrapper, in the extra bytes that szOsFile asked
        // for.
        mine->real = reinterpret_cast<sqlite3_file*>(mine + 1);
        const int code = real()->xOpen(real(), name, mine->real, flags, outFlags);
        // SQLite closes a file whenever pMethods is set, even after a failed open. Copying the
        // real file's null or non-null state means xClose is forwarded only when the real file has
        // something to close.
        mine->base.pMethods = mine->real->pMethods ? &methods() : nullptr;
        return code;
    }

    static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        FailingFileLayer& layer = *active_;
        ++layer.writes_;
        // After failWrite(2) the first write takes the count from 2 to 1 and passes, and the
        // second takes it to 0 and fails without touching the real file. At 0 the first test is
        // false, so later writes pass.
        if (layer.countdown_ > 0 && --layer.countdown_ == 0) {
            layer.fired_ = true;
            return layer.code_;
        }
        return inner(file)->pMethods->xWrite(inner(file), data, amount, offset);
    }

    static const sqlite3_io_methods& methods() {
        // Built once, on first use, and shared by all files, since what differs between them lives
        // in File.
        static const sqlite3_io_methods forward = [] {
            sqlite3_io_methods m{};
            // Version 3 promises the shared-memory methods (from version 2) and xFetch and
            // xUnfetch (from version 3). Each is forwarded without a check, so the real file has
            // to offer them too.
            m.iVersion = 3;
            m.xClose = [](sqlite3_file* f) { return inner(f)->pMethods->xClose(inner(f)); };
            m.xRead = [](sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
                return inner(f)->pMethods->xRead(inner(f), out, n, at);
            };
            m.xWrite = &write;
            m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) { return inner(f)->pMethods->xTruncate(inner(f), size); };
            m.xSync = [](sqlite3_file* f, int flags) { return inner(f)->pMethods->xSync(inner(f), flags); };
            m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) { return inner(f)->pMethods->xFileSize(inner(f), size); };
            m.xLock = [](sqlite3_file* f, int level) { return inner(f)->pMethods->xLock(inner(f), level); };
            m.xUnlock = [](sqlite3_file* f, int level) { return inner(f)->pMethods->xUnlock(inner(f), level); };
            m.xCheckReservedLock = [](sqlite3_file* f, int* out) {
                return inner(f)->pMethods->xCheckReservedLock(inner(f), out);
            };
            m.xFileControl = [](sqlite3_file* f, int op, void* arg) {
                return inner(f)->pMethods->xFileControl(inner(f), op, arg);
            };
            m.xSectorSize = [](sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); };
            m.xDeviceCharacteristics = [](sqlite3_file* f) {
                return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
            };
            // Changes made through shared memory don't pass through xWrite, so they are neither
            // counted nor made to fail.
            m.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
                return inner(f)->pMethods->xShmMap(inner(f), page, size, extend, out);
            };
            m.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
                return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags);
            };
            m.xShmBarrier = [](sqlite3_file* f) { inner(f)->pMethods->xShmBarrier(inner(f)); };
            m.xShmUnmap = [](sqlite3_file* f, int remove) { return inner(f)->pMethods->xShmUnmap(inner(f), remove); };
            m.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
                return inner(f)->pMethods->xFetch(inner(f), at, n, out);
            };
            m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* p) {
                return inner(f)->pMethods->xUnfetch(inner(f), at, p);
            };
            return m;
        }();
        return forward;
    }

    static inline FailingFileLayer* active_ = nullptr;
    sqlite3_vfs* real_;
    sqlite3_vfs layer_{};
    // 0 means that no failure is armed.
    int countdown_ = 0;
    int code_ = SQLITE_FULL;
    bool fired_ = false;
    std::uint64_t writes_ = 0;
};

// Every row of the store file as the disk holds it, read past any store's memory.
inline std::map<std::string, engine::PreferenceStore::Value> onDisk(const std::filesystem::path& file) {
    std::map<std::string, engine::PreferenceStore::Value> rows;
    sqlite3* database = nullptr;
    // Naming the "unix" layer goes round the failing one, so this read can't disturb its count. As
    // a separate connection it sees only committed rows.
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, "unix") == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        // If the statement can't be prepared, for instance because the table doesn't exist, select
        // stays null, the loop is skipped and the result is empty.
        sqlite3_prepare_v2(database, "SELECT key, value FROM prefs", -1, &select, nullptr);
        while (select && sqlite3_step(select) == SQLITE_ROW) {
            const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            // The stored type picks the kind of value, and it is asked for before the value is
            // fetched because fetching may convert the column.
            switch (sqlite3_column_type(select, 1)) {
                case SQLITE_INTEGER: rows[key] = static_cast<int>(sqlite3_column_int64(select, 1)); break;
                case SQLITE_FLOAT: rows[key] = static_cast<float>(sqlite3_column_double(select, 1)); break;
                default:
                    rows[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                                            static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));
            }
        }
        // Finalizing a null statement does nothing, and the connection is closed even after a
        // failed open, since SQLite usually hands one out then too.
        sqlite3_finalize(select);
    }
    sqlite3_close(database);
    return rows;
}

// Every key of the store as its getters answer.
inline std::map<std::string, engine::PreferenceStore::Value> inMemory(const engine::PreferenceStore& store) {
    // The result has the same type as onDisk's, so a test can compare the two maps directly to see
    // whether memory and file agree.
    std::map<std::string, engine::PreferenceStore::Value> values;
    for (const engine::PreferenceStore::Entry& entry : store.entries()) values[entry.key] = entry.value;
    return values;
}
