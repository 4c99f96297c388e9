/*
 * Keeps settings as typed key and value rows in a SQLite file, and goes on from a copy in memory
 * when that file cannot be used. Open picks the mode (File, Memory or Held) and puts the
 * connection into the one global Store that the functions here share. Setters and deletes become
 * an Op passed to Write, while the typed getters look keys up through StepGet. When the file
 * fails, Hold swaps in the copy and records the changed keys; Flush, tried from Poll, later
 * writes, a batch's end and Close, merges them back.
 */
#include "platform/player_prefs.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>
#include <vector>

#include "platform/log.h"
#include "platform/persistent_storage.h"
#include "platform/stored_value_check.h"

namespace {
// These numbers are stored in the kind column, so changing one would make existing rows read as
// another kind. SalvageRows also relies on them running without a gap from KIND_INT to KIND_TEXT.
enum Kind { KIND_INT = 0, KIND_FLOAT = 1, KIND_TEXT = 2 };

// Another copy of the game holds the file only for the few milliseconds of a commit, or while
// it starts (switching a new file to WAL); these waits ride that out without stalling a frame
// for long.
constexpr int kOpenWaitMs = 1000;
// OpenChecked leaves this wait on the connection it hands out, so it covers ordinary writes and
// also the transaction in Flush, whatever waitMs the open itself used.
constexpr int kWriteWaitMs = 250;
constexpr int kCloseWaitMs = 2000;
// Measured from Store::lastTry, so a Held store polled every frame still reopens the file at most
// once a second.
constexpr auto kRetryEvery = std::chrono::seconds(1);

enum class Mode {
    None,
    File,    // reads and writes go to the file
    Memory,  // no file this run (in memory by choice, read-only, or nowhere to write)
    Held,    // a copy of the file in memory; this run's changes wait until it can be written
};

// What opening a file found.
enum class Check { Ok, Busy, Damaged, Foreign, Failed };

enum class OpKind { Set, Delete, DeleteAll };
// One change, kept by value so that it can be applied again to another connection. For a Set, kind
// tells which of i, d and s holds the value; a Delete uses only the key, a DeleteAll none of them.
struct Op {
    OpKind what = OpKind::Set;
    std::string key;
    Kind kind = KIND_INT;
    int64_t i = 0;
    double d = 0;
    std::string s;
};

// The value is a duplicate that outlives the statement it was read from. The row has no
// destructor, so the list must go through Free.
struct SalvagedRow {
    std::string key;
    int kind = 0;
    sqlite3_value* value = nullptr;
};
using Salvage = std::vector<SalvagedRow>;

void Free(Salvage& rows) {
    for (auto& r : rows) sqlite3_value_free(r.value);
    rows.clear();
}

// The pointers are released by CloseAll, not by a destructor, so CloseAll has to run before a
// Store is overwritten.
struct Store {
    sqlite3* db = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* del = nullptr;
    Mode mode = Mode::None;
    std::string path;  // the file behind a File or Held store
    // Only names are kept: Flush looks up the current value in the copy, so ten writes to one key
    // cost one row. A listed key that the copy no longer has means a delete.
    std::set<std::string> pending;  // keys changed while Held
    // Applied before the pending keys, so keys set after the delete survive it.
    bool pendingDeleteAll = false;
    std::chrono::steady_clock::time_point lastTry{};
    // Counts nested Batch objects; only the step from 0 to 1 begins a transaction and only the
    // step back to 0 commits it.
    int batchDepth = 0;
    bool batchOpen = false;   // the outermost batch began a transaction on the file
    std::vector<Op> batchOps;  // the open batch's writes, replayed if the file fails mid-batch
    // Limits the log to one message for a whole hold; a successful Flush clears it.
    bool holdReported = false;
};
Store g;

// ON CONFLICT needs the uniqueness that the primary key gives, and replaces kind together with
// value so the two cannot disagree. InsertRows, Apply and Flush bind the same three parameters.
const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value;";
// The value column has no declared type, so SQLite keeps integers, floats and text as they were
// bound. A TEXT primary key leaves the table its own rowid, which SalvageRows walks without the
// key's index.
const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);";

// The low byte is the primary result code; extended codes add detail above it.
// SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xFF is 5, SQLITE_BUSY.
bool IsBusy(int rc) { return (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED; }
bool IsDamage(int rc) { return (rc & 0xFF) == SQLITE_CORRUPT || (rc & 0xFF) == SQLITE_NOTADB; }
// The answer decides the file's fate: only Damaged lets a caller set it aside, while Busy and
// Failed leave it in place.
Check Classify(int rc) { return IsBusy(rc) ? Check::Busy : IsDamage(rc) ? Check::Damaged : Check::Failed; }

std::string Message(sqlite3* db, int rc) {
    std::string m = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return m.empty() ? sqlite3_errstr(rc) : m;
}

void FinalizeStatements() {
    sqlite3_finalize(g.get);
    sqlite3_finalize(g.set);
    sqlite3_finalize(g.del);
    g.get = g.set = g.del = nullptr;
}

// Stops at the first failure and may leave some statements prepared; Use then clears them through
// CloseAll.
bool PrepareStatements() {
    FinalizeStatements();
    return sqlite3_prepare_v2(g.db, "SELECT kind, value FROM prefs WHERE key = ?1;", -1, &g.get, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(g.db, kUpsert, -1, &g.set, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(g.db, "DELETE FROM prefs WHERE key = ?1;", -1, &g.del, nullptr) == SQLITE_OK;
}

// Statements go first, because sqlite3_close refuses with SQLITE_BUSY while one is still alive and
// the connection would stay open.
void CloseAll() {
    FinalizeStatements();
    if (g.db) sqlite3_close(g.db);
    g.db = nullptr;
}

// Returns an empty store with the table in place, owned by the caller, or null when SQLite cannot
// create one.
sqlite3* NewMemory() {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// Makes db the store's connection in this mode.
void Use(sqlite3* db, Mode mode) {
    // Closes the old connection first, so db must be a different one; from here on the store owns
    // it.
    CloseAll();
    g.db = db;
    g.mode = mode;
    // A null db also takes this branch, so callers may pass NewMemory's result unchecked. The mode
    // then becomes Memory whatever was asked for.
    if (!g.db || !PrepareStatements()) {
        // Only an exhausted memory gets here; an empty store in memory is all that is left.
        CloseAll();
        g.db = NewMemory();
        g.mode = Mode::Memory;
        PrepareStatements();
    }
}

// Reads which tables the file holds and runs SQLite's full integrity check, changing nothing.
Check Inspect(sqlite3* db, std::string& why, bool& hasTable) {
    // Cleared first so that every early return leaves a defined answer. It can already be true
    // when a later step finds damage, and that is what allows the rows to be salvaged.
    hasTable = false;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT type, name FROM sqlite_schema;", -1, &st, nullptr);
    // Opening a connection does not read the file yet, so a file that is no database at all shows
    // up here as SQLITE_NOTADB.
    if (rc != SQLITE_OK) {
        why = Message(db, rc);
        return Classify(rc);
    }
    int tables = 0;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* type = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const char* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        // SQLite's own tables, such as sqlite_sequence, start with sqlite_ and must not make a
        // file look foreign. Indexes and views are not counted either.
        if (!type || !name || std::string(type) != "table" || std::string(name).rfind("sqlite_", 0) == 0) continue;
        ++tables;
        if (std::string(name) == "prefs") hasTable = true;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        why = Message(db, rc);
        return Classify(rc);
    }
    if (hasTable) {
        int columns = 0;
        if (sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('prefs');", -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                const char* c = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                const std::string col = c ? c : "";
                if (col == "key" || col == "kind" || col == "value") ++columns;
            }
        }
        sqlite3_finalize(st);
        // All three names must be there; further columns are tolerated. With only key and value
        // the count is 2 and the file is foreign.
        if (columns != 3) {
            hasTable = false;
            why = "its prefs table is not the game's";
            return Check::Foreign;
        }
    } else if (tables > 0) {
        why = "it holds other tables than the game's";
        return Check::Foreign;
    }
    rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        why = Message(db, rc);
        return Classify(rc);
    }
    // The check returns the single row "ok" for a sound file and otherwise one row per problem, so
    // the first row is enough to decide and to explain.
    rc = sqlite3_step(st);
    std::string first;
    if (rc == SQLITE_ROW) {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        first = t ? t : "";
    } else {
        why = Message(db, rc);
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return Classify(rc);
    if (first != "ok") {
        why = "integrity check: " + first;
        return Check::Damaged;
    }
    return Check::Ok;
}

// Every row that can still be read, walked by rowid through the table itself (a damaged index
// is the common case), stepping over pages that cannot be read.
void SalvageRows(sqlite3* db, Salvage& rows) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT rowid, key, kind, value FROM prefs WHERE rowid > ?1 ORDER BY rowid;", -1, &st,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return;
    }
    // Starts below every rowid except the smallest possible one, so negative rowids are read too.
    // The jump is how far to move on after an unreadable place.
    int64_t after = INT64_MIN, jump = 1;
    // Each round is one run up to a read error. If reading fails after rowid 100, the next rounds
    // ask for rowids above 101, 103, 107 and so on, until a row is found and the jump falls back
    // to 1.
    for (int attempt = 0; attempt < 64; ++attempt) {
        sqlite3_bind_int64(st, 1, after);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            after = sqlite3_column_int64(st, 0);
            jump = 1;
            const int kind = sqlite3_column_int(st, 2);
            // Damage can leave odd contents in a row, so one without a text key or a known kind is
            // dropped while the walk goes on.
            if (sqlite3_column_type(st, 1) != SQLITE_TEXT || kind < KIND_INT || kind > KIND_TEXT) continue;
            const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            // The column's memory is only valid until the next step, so both the key and the value
            // are copied here.
            rows.push_back({std::string(k, static_cast<size_t>(sqlite3_column_bytes(st, 1))), kind,
                            sqlite3_value_dup(sqlite3_column_value(st, 3))});
        }
        sqlite3_reset(st);
        if (rc == SQLITE_DONE) break;
        // Nothing has been read yet, and doubling steps from the lowest rowid would hardly get
        // anywhere. The search moves to 0, where SQLite's automatic rowids begin just above.
        if (after == INT64_MIN) after = 0;
        // Ends the walk before the addition could pass the largest rowid.
        if (after > INT64_MAX - jump) break;
        after += jump;
        jump *= 2;
    }
    sqlite3_finalize(st);
}

// Goes on after a row that fails, so one bad value does not cost the others, and reports whether
// all went in. For a repeated key the later row wins. It opens no transaction; Flush wraps it in
// one.
bool InsertRows(sqlite3* db, const Salvage& rows) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, kUpsert, -1, &st, nullptr) != SQLITE_OK) return false;
    bool ok = true;
    for (const auto& r : rows) {
        sqlite3_bind_text(st, 1, r.key.c_str(), static_cast<int>(r.key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, r.kind);
        sqlite3_bind_value(st, 3, r.value);
        // The step stands before && so that it runs even after an earlier row has failed.
        ok = sqlite3_step(st) == SQLITE_DONE && ok;
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    return ok;
}

// Opens the file read-write and checks it; only a healthy file of ours is switched to WAL and
// given the table, so a foreign or damaged file is still byte for byte what it was.
Check OpenChecked(const std::string& path, int waitMs, sqlite3** out, std::string& why, Salvage* salvage) {
    *out = nullptr;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands back a connection even when opening fails; it carries the message and
    // still has to be closed.
    if (rc != SQLITE_OK) {
        why = Message(db, rc);
        sqlite3_close(db);
        return Classify(rc);
    }
    sqlite3_extended_result_codes(db, 1);
    // The caller's wait applies to the inspection and the switch to WAL; with 0 a busy file fails
    // at once.
    sqlite3_busy_timeout(db, waitMs);
    // Until the file is known to be ours, closing must not fold its WAL into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    bool hasTable = false;
    Check c = Inspect(db, why, hasTable);
    // Must happen before the close below, as the rows are read through this connection. The caller
    // then owns them, although the result is Damaged.
    if (c == Check::Damaged && hasTable && salvage) SalvageRows(db, *salvage);
    if (c == Check::Ok) {
        rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            why = Message(db, rc);
            c = Classify(rc);
        }
    }
    if (c != Check::Ok) {
        sqlite3_close(db);
        return c;
    }
    // The file is known to be ours now, so the last connection to close may fold the WAL into it
    // as usual.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(db, kWriteWaitMs);
    *out = db;
    return Check::Ok;
}

// Percent-encodes the path, because a ?, # or % in a file name would otherwise be read as URI
// syntax. With the query immutable=1, "my prefs.db" becomes "file:my%20prefs.db?immutable=1".
std::string Uri(const std::string& path, const char* query) {
    std::string u = "file:";
    // Taken as unsigned because isalnum is undefined for negative values and bytes of UTF-8 names
    // exceed 127. Such a byte then prints as two hex digits, which with % and the terminator fill
    // buf exactly.
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~') {
            u += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            u += buf;
        }
    }
    return u + "?" + query;
}

// Copies the file's values into mem without locking it or creating any journal beside it
// (a read-only file must stay exactly as it is; a held one cannot be locked). A damaged file
// gives what can still be read. Returns what was found.
Check ReadInto(const std::string& path, sqlite3* mem, std::string& why, size_t* salvaged) {
    sqlite3* src = nullptr;
    int rc = sqlite3_open_v2(Uri(path, "immutable=1").c_str(), &src, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        why = Message(src, rc);
        sqlite3_close(src);
        return Classify(rc);
    }
    sqlite3_extended_result_codes(src, 1);
    bool hasTable = false;
    Check c = Inspect(src, why, hasTable);
    if (c == Check::Ok) {
        // The backup replaces everything in mem, including its table, so the schema is run again
        // afterwards for a source that had no table yet.
        sqlite3_backup* b = sqlite3_backup_init(mem, "main", src, "main");
        rc = b ? sqlite3_backup_step(b, -1) : SQLITE_ERROR;
        sqlite3_backup_finish(b);
        if (rc != SQLITE_DONE) {
            why = Message(mem, rc);
            c = Classify(rc);
        }
        sqlite3_exec(mem, kSchema, nullptr, nullptr, nullptr);
    } else if (c == Check::Damaged && hasTable) {
        Salvage rows;
        SalvageRows(src, rows);
        InsertRows(mem, rows);
        if (salvaged) *salvaged = rows.size();
        Free(rows);
    }
    sqlite3_close(src);
    return c;
}

// UTC time down to the second, without characters that are awkward in file names. Two calls within
// one second give the same text, which SetAside resolves with a counter.
std::string Stamp() {
    std::time_t t = std::time(nullptr);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", std::gmtime(&t));
    return buf;
}

// Compares device and inode, not contents: a file that was renamed away and created anew under the
// same path counts as another file. False also when nothing is there now.
bool SameFile(const std::string& path, const struct stat& before) {
    struct stat now {};
    return ::stat(path.c_str(), &now) == 0 && now.st_dev == before.st_dev && now.st_ino == before.st_ino;
}

// Moves the damaged file, and its journal files with it, beside itself; "" when it cannot.
// Only the file that was inspected is moved: another copy of the game that set it aside first
// and started a fresh store there must keep its fresh store.
std::string SetAside(const std::string& path, const struct stat& inspected) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string aside = path + ".corrupt-" + Stamp();
    // A name already taken gets -2, -3 and so on, so an earlier copy is not overwritten.
    for (int n = 2; fs::exists(aside, ec); ++n) aside = path + ".corrupt-" + Stamp() + "-" + std::to_string(n);
    if (!SameFile(path, inspected)) return "";
    fs::rename(path, aside, ec);
    if (ec) return "";
    // An empty WAL (and its index) holds nothing of the file: only the looking made them.
    const bool emptyWal = fs::exists(path + "-wal", ec) && fs::file_size(path + "-wal", ec) == 0;
    // SQLite finds journals by name, so one left behind could be taken for the fresh file's own.
    // The WAL is handled before its index, which is why emptyWal is worked out ahead of the loop.
    for (const char* suffix : {"-wal", "-journal", "-shm"}) {
        if (!fs::exists(path + suffix, ec)) continue;
        if (emptyWal && std::string(suffix) != "-journal")
            fs::remove(path + suffix, ec);
        else
            fs::rename(path + suffix, aside + suffix, ec);
    }
    return aside;
}

// Journal files left read-only by an older build's read-only run would keep a writable file
// from ever being saved; ours again, they take the file's own permissions.
void RepairJournalPermissions(const std::string& path) {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0) return;
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string j = path + suffix;
        struct stat js {};
        // Only the owner may change a file's mode, hence the user check. The mask keeps the
        // permission bits and drops the file type that st_mode also holds.
        if (::stat(j.c_str(), &js) == 0 && ::access(j.c_str(), W_OK) != 0 && js.st_uid == ::geteuid())
            ::chmod(j.c_str(), file.st_mode & 07777);
    }
}

// Lets settings be read and written before Open was called; they then live in memory only.
void EnsureOpen() {
    if (!g.db) Use(NewMemory(), Mode::Memory);
}

// Runs one change on the current connection, file or copy, and returns SQLITE_DONE for success in
// all three cases.
int Apply(const Op& op) {
    int rc;
    switch (op.what) {
        case OpKind::Set:
            sqlite3_bind_text(g.set, 1, op.key.c_str(), static_cast<int>(op.key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(g.set, 2, op.kind);
            if (op.kind == KIND_INT)
                sqlite3_bind_int64(g.set, 3, op.i);
            else if (op.kind == KIND_FLOAT)
                sqlite3_bind_double(g.set, 3, op.d);
            else
                sqlite3_bind_text(g.set, 3, op.s.c_str(), static_cast<int>(op.s.size()), SQLITE_TRANSIENT);
            rc = sqlite3_step(g.set);
            // A statement must be reset before it can be bound again; rc was taken beforehand
            // because it is the step's result that callers judge.
            sqlite3_reset(g.set);
            sqlite3_clear_bindings(g.set);
            return rc;
        case OpKind::Delete:
            sqlite3_bind_text(g.del, 1, op.key.c_str(), static_cast<int>(op.key.size()), SQLITE_TRANSIENT);
            rc = sqlite3_step(g.del);
            sqlite3_reset(g.del);
            return rc;
        case OpKind::DeleteAll:
            // sqlite3_exec reports success as SQLITE_OK, so it is translated to the SQLITE_DONE
            // that Write and the other cases use.
            return sqlite3_exec(g.db, "DELETE FROM prefs;", nullptr, nullptr, nullptr) == SQLITE_OK ? SQLITE_DONE
                                                                                                     : sqlite3_errcode(g.db);
    }
    return SQLITE_ERROR;
}

// A delete-all makes earlier keys irrelevant. Setting a, deleting all and setting b leaves the
// flag and {b}, so Flush empties the table and then writes b.
void MarkPending(const Op& op) {
    if (op.what == OpKind::DeleteAll) {
        g.pending.clear();
        g.pendingDeleteAll = true;
    } else {
        g.pending.insert(op.key);
    }
}

// The file failed a read or a write: go on with a copy of it in memory, replay what the open
// batch (or this write) had done, and keep it for the file.
void Hold(int rc, const Op* failed) {
    // Read first, since the calls below would replace the connection's last error.
    const std::string why = Message(g.db, rc);
    // Undoes the open batch, so the copy starts from what was committed and the replay below does
    // not build on half of the batch.
    if (g.db && !sqlite3_get_autocommit(g.db)) sqlite3_exec(g.db, "ROLLBACK;", nullptr, nullptr, nullptr);
    g.batchOpen = false;
    sqlite3* mem = NewMemory();
    bool copied = false;
    if (mem && g.db) {
        // Copying through the open connection comes first because it also sees commits still in
        // the WAL; ReadInto by path is the fallback.
        sqlite3_backup* b = sqlite3_backup_init(mem, "main", g.db, "main");
        copied = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
        sqlite3_backup_finish(b);
    }
    std::string ignored;
    if (mem && !copied) ReadInto(g.path, mem, ignored, nullptr);
    Use(mem, Mode::Held);
    // Write records an operation in batchOps before applying it, so inside a batch the failed one
    // is already in the list. Outside a batch it is added by itself; a failed read passes null and
    // adds nothing.
    std::vector<Op> replay = g.batchDepth > 0 ? g.batchOps : std::vector<Op>{};
    if (failed && g.batchDepth == 0) replay.push_back(*failed);
    for (const Op& op : replay) {
        Apply(op);
        MarkPending(op);
    }
    // Counts the failure as a try, so the next attempt waits the full retry interval.
    g.lastTry = std::chrono::steady_clock::now();
    if (!g.holdReported) {
        g.holdReported = true;
        Log::Write("PlayerPrefs: could not save to " + g.path + " (" + why + ")" +
                   (IsBusy(rc) ? "; another copy of the game holds it" : "") +
                   "; this run's changes are kept and saved as soon as it can be written");
    }
}

// Writes this run's changes into the file; true when they are all there and the store reads
// and writes the file again.
bool Flush(int waitMs) {
    sqlite3* file = nullptr;
    std::string why;
    Salvage rows;
    // Taken before the file is opened, so that SetAside can tell whether the path still leads to
    // the file that was judged.
    struct stat inspected {};
    ::stat(g.path.c_str(), &inspected);
    Check c = OpenChecked(g.path, waitMs, &file, why, &rows);
    if (c == Check::Damaged || c == Check::Foreign) {
        const std::string aside = SetAside(g.path, inspected);
        if (!aside.empty()) {
            Log::Write("PlayerPrefs: " + g.path + " was damaged (" + why + "); it was kept as " + aside);
            // The path is free now, so this creates a fresh store; the salvaged rows are put into
            // it below.
            c = OpenChecked(g.path, waitMs, &file, why, nullptr);
        }
    }
    if (c != Check::Ok) {
        Free(rows);
        return false;
    }
    // Takes the write lock at once. Everything up to COMMIT is one transaction, so the file gets
    // all of this run's changes or none.
    bool ok = sqlite3_exec(file, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && InsertRows(file, rows);
    Free(rows);
    // Runs after the salvaged rows and before the pending keys: the delete covers old values, not
    // those set since.
    if (ok && g.pendingDeleteAll) ok = sqlite3_exec(file, "DELETE FROM prefs;", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* up = nullptr;
    sqlite3_stmt* del = nullptr;
    ok = ok && sqlite3_prepare_v2(file, kUpsert, -1, &up, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(file, "DELETE FROM prefs WHERE key = ?1;", -1, &del, nullptr) == SQLITE_OK;
    for (auto it = g.pending.begin(); ok && it != g.pending.end(); ++it) {
        const std::string& key = *it;
        sqlite3_reset(g.get);
        sqlite3_bind_text(g.get, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_stmt* st = del;
        // The copy has the key, so its kind and value go to the file as stored. Without a row the
        // prepared delete stays selected, and the key is removed there too.
        if (sqlite3_step(g.get) == SQLITE_ROW) {
            st = up;
            sqlite3_bind_int(up, 2, sqlite3_column_int(g.get, 0));
            sqlite3_bind_value(up, 3, sqlite3_column_value(g.get, 1));
        }
        sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        sqlite3_reset(g.get);
    }
    sqlite3_finalize(up);
    sqlite3_finalize(del);
    ok = ok && sqlite3_exec(file, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
    // The pending keys are untouched on this path, so a later attempt can repeat the whole merge.
    if (!ok) {
        if (!sqlite3_get_autocommit(file)) sqlite3_exec(file, "ROLLBACK;", nullptr, nullptr, nullptr);
        sqlite3_close(file);
        return false;
    }
    g.pending.clear();
    g.pendingDeleteAll = false;
    g.holdReported = false;
    // Closes the copy in memory, which the loop above was still reading, and makes the file the
    // live store again.
    Use(file, Mode::File);
    Log::Write("PlayerPrefs: " + g.path + " can be written again; this run's changes are saved");
    return true;
}

void MaybeFlush() {
    // Waits for the end of a batch, as flushing within one would save only part of it. Without
    // changes there is nothing to merge, and the store goes on reading its copy.
    if (g.mode != Mode::Held || g.batchDepth > 0 || (g.pending.empty() && !g.pendingDeleteAll)) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - g.lastTry < kRetryEvery) return;
    g.lastTry = now;
    Flush(0);
}

void Write(Op op) {
    EnsureOpen();
    // Recorded before it is applied, because Hold replays this list and must find the failing
    // operation in it.
    if (g.batchDepth > 0) g.batchOps.push_back(op);
    const int rc = Apply(op);
    // Apply changed only the copy, so the key is marked for the file and a flush may be tried
    // straight away.
    if (g.mode == Mode::Held) {
        MarkPending(op);
        MaybeFlush();
        return;
    }
    if (rc == SQLITE_DONE) {
        // The browser keeps the file in memory until it is written back to its storage.
        if (g.mode == Mode::File && g.batchDepth == 0) PersistentStorage::Flush();
        return;
    }
    if (g.mode != Mode::File) return;
    Hold(rc, &op);
}

// Runs the lookup; true with the row ready when the key holds a value of this kind.
bool StepGet(const std::string& key, Kind kind) {
    EnsureOpen();
    // The second round is for a file that failed: Hold has put the copy in its place, and the same
    // lookup runs there.
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3_reset(g.get);
        sqlite3_bind_text(g.get, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(g.get);
        if (rc == SQLITE_ROW) return sqlite3_column_int(g.get, 0) == kind;
        if (rc == SQLITE_DONE || g.mode != Mode::File) return false;
        // The file cannot be read just now (another copy holds it): read the copy in memory.
        sqlite3_reset(g.get);
        Hold(rc, nullptr);
    }
    return false;
}

void NotANumber(const std::string& key) { StoredValueCheck::Report(key, "is not a number; reading the default"); }
}  // namespace

// Closes the previous store first, which also saves what it still held. After that the path ends
// in one of three ways: the file itself, a copy with changes held for it, or memory for this run
// only.
void PlayerPrefs::Open(const std::string& path) {
    Close();
    StoredValueCheck::ForgetReports();
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path p(path);
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    const bool exists = fs::exists(p, ec);
    g.path = path;

    // An existing file without write permission is copied and then left alone. The mode is Memory,
    // not Held, so changes are never tried on it.
    if (exists && ::access(path.c_str(), W_OK) != 0) {
        sqlite3* mem = NewMemory();
        std::string why;
        size_t salvaged = 0;
        const Check c = ReadInto(path, mem, why, &salvaged);
        Use(mem, Mode::Memory);
        if (c == Check::Ok)
            Log::Write("PlayerPrefs: " + path + " is read-only; settings are read from it but changes are not saved");
        else if (c == Check::Damaged)
            Log::Write("PlayerPrefs: " + path + " is read-only and damaged (" + why + "); " + std::to_string(salvaged) +
                       " keys were read from it, changes are not saved");
        else
            Log::Write("PlayerPrefs: " + path + " cannot be read (" + why +
                       "); running on defaults, the file is left as it is");
        return;
    }
    if (exists) RepairJournalPermissions(path);

    struct stat inspected {};
    ::stat(path.c_str(), &inspected);
    sqlite3* db = nullptr;
    std::string why;
    Salvage rows;
    Check c = OpenChecked(path, kOpenWaitMs, &db, why, &rows);
    if (c == Check::Ok) {
        Use(db, Mode::File);
        return;
    }
    // A foreign file is moved aside like a damaged one, but it yields no rows, so its replacement
    // starts empty.
    if (c == Check::Damaged || c == Check::Foreign) {
        const std::string aside = SetAside(path, inspected);
        std::string why2;
        if (!aside.empty() && OpenChecked(path, kOpenWaitMs, &db, why2, nullptr) == Check::Ok) {
            InsertRows(db, rows);
            Use(db, Mode::File);
            Log::Write("PlayerPrefs: " + path + (c == Check::Foreign ? " is not the game's store" : " was damaged") +
                       " (" + why + "); it was kept as " + aside + " and a fresh store was started with the " +
                       std::to_string(rows.size()) + " keys that could be read");
            Free(rows);
            return;
        }
        // The bad file still occupies the path, so the rescued rows are used from memory and
        // nothing is written back.
        sqlite3* mem = NewMemory();
        if (mem) InsertRows(mem, rows);
        Use(mem, Mode::Memory);
        Log::Write("PlayerPrefs: " + path + " is damaged (" + why + ") and could not be set aside; running on the " +
                   std::to_string(rows.size()) + " keys that could be read, nothing is saved this run");
        Free(rows);
        return;
    }
    // Busy, or failing for another reason than damage: never set aside. Read what it holds and
    // keep this run's changes for it.
    sqlite3* mem = NewMemory();
    std::string readWhy;
    size_t salvaged = 0;
    const Check read = exists && mem ? ReadInto(path, mem, readWhy, &salvaged) : Check::Failed;
    // No file existed and none could be created, so there is nothing to wait for. A busy result
    // goes on to Held even then.
    if (!exists && c == Check::Failed) {
        Use(mem, Mode::Memory);
        Log::Write("PlayerPrefs: cannot open " + path + " (" + why + "); running on defaults, nothing is saved this run");
        return;
    }
    Use(mem, Mode::Held);
    g.lastTry = std::chrono::steady_clock::now();
    // The message below already tells about the hold, so a later Hold should not log it again.
    g.holdReported = true;
    const std::string values = read == Check::Ok         ? "its settings are read"
                               : read == Check::Damaged ? std::to_string(salvaged) + " of its keys are read"
                                                        : "its settings cannot be read, defaults are used";
    if (c == Check::Busy)
        Log::Write("PlayerPrefs: " + path + " is in use by another copy of the game (" + why + "); " + values +
                   ", and this run's changes are kept and saved once it is free");
    else
        Log::Write("PlayerPrefs: cannot open " + path + " (" + why + "); " + values +
                   ", and this run's changes are kept and saved once it can be written");
}

void PlayerPrefs::OpenInMemory() {
    Close();
    StoredValueCheck::ForgetReports();
    Use(NewMemory(), Mode::Memory);
}

// Follows the XDG base directory rule, with ~/.local/share as its default. A variable that is set
// but empty counts as unset, and without either the current directory is used.
std::string PlayerPrefs::DefaultDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/courtside";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/courtside";
    return ".";
}

void PlayerPrefs::Close() {
    // The last chance for held changes, so it waits longer than the tries during play, which do
    // not wait for the open at all.
    if (g.mode == Mode::Held && (!g.pending.empty() || g.pendingDeleteAll) && g.batchDepth == 0 && !Flush(kCloseWaitMs))
        Log::Write("PlayerPrefs: " + g.path + " could still not be written; this run's changes are lost");
    CloseAll();
    // Also sets batchDepth to 0, which is how a Batch that outlives the store knows it has nothing
    // to finish.
    g = Store{};
}

bool PlayerPrefs::isOpen() { return g.db != nullptr; }
bool PlayerPrefs::inMemory() { return g.mode == Mode::Memory || g.mode == Mode::Held; }
// Narrower than Held alone: a held store that has only been read has nothing to save.
bool PlayerPrefs::savePending() { return g.mode == Mode::Held && (!g.pending.empty() || g.pendingDeleteAll); }
void PlayerPrefs::Poll() { MaybeFlush(); }

// Each read resets its statement before returning, so no read transaction stays open.
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return GetInt(key, defaultValue, INT_MIN, INT_MAX); }

// A missing key or another kind gives the default. The kind column only says what was meant, so
// the type actually stored is checked as well.
int PlayerPrefs::GetInt(const std::string& key, int defaultValue, int min, int max) {
    int v = defaultValue;
    if (StepGet(key, KIND_INT)) {
        const int type = sqlite3_column_type(g.get, 1);
        if (type == SQLITE_INTEGER) {
            v = StoredValueCheck::Int(key, sqlite3_column_int64(g.get, 1), min, max);
        } else if (type == SQLITE_FLOAT && !std::isnan(sqlite3_column_double(g.get, 1))) {
            // Keeps llround within 64 bits, whose limit is about 9.22e18. A stored 2.5 rounds to 3
            // and is then checked against min and max; as nearbyint differs from 2.5, it is
            // reported too.
            const double d = std::clamp(sqlite3_column_double(g.get, 1), -9.0e18, 9.0e18);
            v = StoredValueCheck::Int(key, std::llround(d), min, max);
            if (d != std::nearbyint(d)) StoredValueCheck::Report(key, "is not a whole number; reading " + std::to_string(v));
        } else {
            NotANumber(key);
        }
    }
    sqlite3_reset(g.get);
    return v;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    // The lower bound is -FLT_MAX because FLT_MIN is the smallest positive normal float, not the
    // most negative one.
    return GetFloat(key, defaultValue, -FLT_MAX, FLT_MAX);
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue, float min, float max) {
    float v = defaultValue;
    if (StepGet(key, KIND_FLOAT)) {
        const int type = sqlite3_column_type(g.get, 1);
        // A whole number stored as an integer is accepted, since it converts to a float without a
        // question of meaning.
        if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
            v = StoredValueCheck::Float(key, sqlite3_column_double(g.get, 1), defaultValue, min, max);
        else
            NotANumber(key);
    }
    sqlite3_reset(g.get);
    return v;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return GetString(key, defaultValue, MaxTextChars);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue, size_t maxChars) {
    std::string v = defaultValue;
    if (StepGet(key, KIND_TEXT)) {
        const int type = sqlite3_column_type(g.get, 1);
        if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
            // The length comes from the byte count, so text with embedded zeros is kept whole.
            // SQLite gives a null pointer for a zero-length blob, which becomes an empty view.
            const auto* t = static_cast<const char*>(sqlite3_column_blob(g.get, 1));
            const auto n = static_cast<size_t>(sqlite3_column_bytes(g.get, 1));
            v = StoredValueCheck::Text(key, t ? std::string_view(t, n) : std::string_view(), maxChars);
        } else {
            StoredValueCheck::Report(key, "is not a text; reading the default");
        }
    }
    // Comes after the text was taken into v, because the reset ends the lifetime of the column's
    // memory.
    sqlite3_reset(g.get);
    return v;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Op op;
    op.key = key;
    op.kind = KIND_INT;
    op.i = value;
    Write(std::move(op));
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Op op;
    op.key = key;
    op.kind = KIND_FLOAT;
    op.d = static_cast<double>(value);
    Write(std::move(op));
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Op op;
    op.key = key;
    op.kind = KIND_TEXT;
    op.s = value;
    Write(std::move(op));
}

bool PlayerPrefs::HasKey(const std::string& key) {
    EnsureOpen();
    sqlite3_reset(g.get);
    sqlite3_bind_text(g.get, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    // Any kind counts, so this can be true for a key whose GetInt still returns the default.
    bool found = sqlite3_step(g.get) == SQLITE_ROW;
    sqlite3_reset(g.get);
    return found;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Op op;
    op.what = OpKind::Delete;
    op.key = key;
    Write(std::move(op));
}

void PlayerPrefs::DeleteAll() {
    Op op;
    op.what = OpKind::DeleteAll;
    Write(std::move(op));
}

PlayerPrefs::Batch::Batch() {
    EnsureOpen();
    // An inner batch only raises the count and joins the outer one's transaction.
    if (g.batchDepth++ > 0) return;
    g.batchOps.clear();
    if (g.mode != Mode::File) return;
    // Asks for the write lock now, so a file held by another copy shows up before the first write.
    // Hold then moves the whole batch to the copy in memory.
    const int rc = sqlite3_exec(g.db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        g.batchOpen = true;
    else
        Hold(sqlite3_errcode(g.db), nullptr);
}

PlayerPrefs::Batch::~Batch() {
    if (g.batchDepth == 0) return;  // the store was closed inside the batch
    if (--g.batchDepth > 0) return;
    if (g.batchOpen) {
        g.batchOpen = false;
        if (sqlite3_exec(g.db, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK) {
            // Hold replays batchOps only while the depth is above zero, and it was just lowered to
            // 0. The commit failed for all of the writes, so all of them are needed.
            ++g.batchDepth;  // replay the whole batch into the copy in memory
            Hold(sqlite3_errcode(g.db), nullptr);
            --g.batchDepth;
        } else {
            PersistentStorage::Flush();
        }
    }
    // Cleared only after a possible Hold has replayed them. With the depth back at 0, MaybeFlush
    // may now try the file for changes it put off during the batch.
    g.batchOps.clear();
    MaybeFlush();
}
