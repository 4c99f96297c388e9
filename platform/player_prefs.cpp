#include "platform/player_prefs.h"

#include <sqlite3.h>
#include <fcntl.h>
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
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "platform/log.h"
#include "platform/persistent_storage.h"
#include "platform/prefs_salvage.h"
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

enum class OpKind { Set, Add, Delete, DeleteAll };
struct Op {
    OpKind what = OpKind::Set;
    std::string key;
    Kind kind = KIND_INT;
    int64_t i = 0;
    double d = 0;
    double base = 0;  // an addition's starting value for a key that holds no number
    double lo = -DBL_MAX, hi = DBL_MAX;  // the range an addition starts from
    std::string s;
};

struct Store {
    sqlite3* db = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* del = nullptr;
    sqlite3_stmt* add = nullptr;
    Mode mode = Mode::None;
    std::string path;  // the file behind a File or Held store
    std::set<std::string> pending;  // keys set or deleted while Held: their value in memory goes in
    struct Addition {
        int kind = KIND_FLOAT;
        double sum = 0, base = 0, lo = -DBL_MAX, hi = DBL_MAX;
    };
    std::map<std::string, Addition> pendingAdd;  // sums added while Held
    bool pendingDeleteAll = false;
    std::chrono::steady_clock::time_point lastTry{};
    int batchDepth = 0;
    bool batchOpen = false;   // the outermost batch began a transaction on the file
    std::vector<Op> batchOps;  // the open batch's writes, replayed if the file fails mid-batch
    bool holdReported = false;
    std::string notice;  // what the player is told about the save, "" when all is well
    int noticeVersion = 0;
};
Store g;
std::function<void()> g_commitObserver;

void Notice(const std::string& text) {
    if (g.notice == text) return;
    g.notice = text;
    ++g.noticeVersion;
}

bool HasPending() { return !g.pending.empty() || !g.pendingAdd.empty() || g.pendingDeleteAll; }

void Committed() {
    if (g_commitObserver) g_commitObserver();
}

const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value;";
// An addition made inside the write itself, so what another copy added in between is kept; a
// value that is no number counts as the default, one outside the range the game reads it with
// as the nearest end (as a read would see it).
const char* kAdd =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?4, ?3 + ?2) "
    "ON CONFLICT(key) DO UPDATE SET kind = ?4, "
    "value = min(max(CASE WHEN typeof(prefs.value) IN ('integer', 'real') THEN prefs.value ELSE ?3 END, ?5), ?6) + ?2;";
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
    sqlite3_finalize(g.add);
    g.get = g.set = g.del = g.add = nullptr;
}

bool PrepareStatements() {
    FinalizeStatements();
    return sqlite3_prepare_v2(g.db, "SELECT kind, value FROM prefs WHERE key = ?1;", -1, &g.get, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(g.db, kUpsert, -1, &g.set, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(g.db, "DELETE FROM prefs WHERE key = ?1;", -1, &g.del, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(g.db, kAdd, -1, &g.add, nullptr) == SQLITE_OK;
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

// Reads what the file holds and runs SQLite's full integrity check, changing nothing. Only the
// game's own layout can be written: the prefs table exactly as the game creates it and its key
// index. Anything else (another layout, a view, a trigger, other tables) is not the game's store.
// `readable` is true when there is a prefs table or view to read keys from.
Check Inspect(sqlite3* db, std::string& why, bool& readable) {
    readable = false;
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_schema;", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        why = Message(db, rc);
        return Classify(rc);
    }
    std::string foreign;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        auto column = [st](int c) {
            const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            return std::string(t ? t : "");
        };
        const std::string type = column(0), name = column(1), sql = column(2);
        if (name == "prefs") readable = true;
        if (type == "table" && name == "prefs" && sql == PrefsSalvage::kTableSql) continue;
        if (type == "index" && name == "sqlite_autoindex_prefs_1") continue;
        if (foreign.empty())
            foreign = name == "prefs" ? "its prefs " + type + " has another layout than the game's"
                                      : "it holds the " + type + " '" + name + "', which is not the game's";
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        why = Message(db, rc);
        return Classify(rc);
    }
    if (!foreign.empty()) {
        why = foreign;
        return Check::Foreign;
    }
    rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        why = Message(db, rc);
        return Classify(rc);
    }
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

// Every key that can still be read from a file that is not sound: through its table, then, for
// a damaged file, from its intact pages.
void Salvage(sqlite3* db, const std::string& path, Check c, bool readable, PrefsSalvage& rows) {
    if (readable && db) rows.FromTable(db);
    if (c == Check::Damaged) rows.FromPages(path);
}

bool InsertRows(sqlite3* db, const PrefsSalvage& rows) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, kUpsert, -1, &st, nullptr) != SQLITE_OK) return false;
    bool ok = true;
    for (const auto& r : rows.rows()) {
        sqlite3_bind_text(st, 1, r.key.c_str(), static_cast<int>(r.key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, r.kind);
        sqlite3_bind_value(st, 3, r.value);
        ok = sqlite3_step(st) == SQLITE_DONE && ok;
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    return ok;
}

// Files that are no store before SQLite opens them: not a regular file (a pipe would block the
// open), or too short to hold a database header. An empty file counts only once it is a few
// seconds old: another copy that creates the store leaves it empty for a moment.
Check Precheck(const std::string& path, std::string& why) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return Check::Ok;  // no file yet: a fresh store
    if (!S_ISREG(st.st_mode)) {
        why = "it is not a regular file";
        return Check::Failed;
    }
    constexpr off_t kHeaderBytes = 100;
    if (st.st_size > 0 && st.st_size < kHeaderBytes) {
        why = "it holds " + std::to_string(st.st_size) + " bytes, too few for a database";
        return Check::Damaged;
    }
    if (st.st_size == 0 && std::time(nullptr) - st.st_mtime > 5) {
        why = "it is empty";
        return Check::Damaged;
    }
    // Header fields SQLite takes as they stand: a write version it does not know makes the file
    // read-only to it, wrong payload fractions make it unreadable, and a text encoding that is
    // none garbles every key. The game writes none of these.
    unsigned char header[kHeaderBytes] = {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const bool read = fd >= 0 && ::read(fd, header, sizeof header) == static_cast<ssize_t>(sizeof header);
    if (fd >= 0) ::close(fd);
    static const char kMagic[] = "SQLite format 3";
    if (read && std::memcmp(header, kMagic, sizeof kMagic) == 0 &&
        (header[18] < 1 || header[18] > 2 || header[19] < 1 || header[19] > 2 || header[21] != 64 || header[22] != 32 ||
         header[23] != 32 || header[56] != 0 || header[57] != 0 || header[58] != 0 || header[59] > 3)) {
        why = "its header is damaged";
        return Check::Damaged;
    }
    return Check::Ok;
}

// Opens the file read-write and checks it; only a healthy file of ours is switched to WAL and
// given the table, so a foreign or damaged file is still byte for byte what it was. The wait
// for a busy file stays waitMs for the caller's first write too.
Check OpenChecked(const std::string& path, int waitMs, sqlite3** out, std::string& why, PrefsSalvage* salvage) {
    *out = nullptr;
    if (const Check pre = Precheck(path, why); pre != Check::Ok) {
        if (pre == Check::Damaged && salvage) Salvage(nullptr, path, pre, false, *salvage);
        return pre;
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        why = Message(db, rc);
        sqlite3_close(db);
        return Classify(rc);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, waitMs);
    // Until the file is known to be ours, closing must not fold its WAL into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    bool readable = false;
    Check c = Inspect(db, why, readable);
    if ((c == Check::Damaged || c == Check::Foreign) && salvage) Salvage(db, path, c, readable, *salvage);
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
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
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
    if (const Check pre = Precheck(path, why); pre != Check::Ok) {
        if (pre == Check::Damaged) {
            PrefsSalvage rows;
            Salvage(nullptr, path, pre, false, rows);
            InsertRows(mem, rows);
            if (salvaged) *salvaged = rows.size();
        }
        return pre;
    }
    sqlite3* src = nullptr;
    int rc = sqlite3_open_v2(Uri(path, "immutable=1").c_str(), &src, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) {
        why = Message(src, rc);
        sqlite3_close(src);
        return Classify(rc);
    }
    sqlite3_extended_result_codes(src, 1);
    bool readable = false;
    Check c = Inspect(src, why, readable);
    if (c == Check::Ok) {
        sqlite3_backup* b = sqlite3_backup_init(mem, "main", src, "main");
        rc = b ? sqlite3_backup_step(b, -1) : SQLITE_ERROR;
        sqlite3_backup_finish(b);
        if (rc != SQLITE_DONE) {
            why = Message(mem, rc);
            c = Classify(rc);
        }
        sqlite3_exec(mem, kSchema, nullptr, nullptr, nullptr);
    } else if (c == Check::Damaged || c == Check::Foreign) {
        PrefsSalvage rows;
        Salvage(src, path, c, readable, rows);
        InsertRows(mem, rows);
        if (salvaged) *salvaged = rows.size();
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

// The player's line for a file that failed a write: what happened and what is kept.
std::string HeldNotice(int rc) {
    switch (rc & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "Save in use by another copy: progress kept, saved when it is free.";
        case SQLITE_FULL: return "Disk full: progress kept, saved when there is room.";
        default: return "Save cannot be written now: progress kept, saved when it can be.";
    }
}

void BindText(sqlite3_stmt* st, int index, const std::string& s) {
    sqlite3_bind_text(st, index, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

// A whole-number addition stays a whole number in the file.
void BindAddition(sqlite3_stmt* st, const std::string& key, int kind, double delta, double base, double lo,
                  double hi) {
    BindText(st, 1, key);
    if (kind == KIND_INT) {
        sqlite3_bind_int64(st, 2, static_cast<sqlite3_int64>(delta));
        sqlite3_bind_int64(st, 3, static_cast<sqlite3_int64>(base));
    } else {
        sqlite3_bind_double(st, 2, delta);
        sqlite3_bind_double(st, 3, base);
    }
    sqlite3_bind_int(st, 4, kind);
    sqlite3_bind_double(st, 5, lo);
    sqlite3_bind_double(st, 6, hi);
}

int StepOnce(sqlite3_stmt* st) {
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc;
}

int Apply(const Op& op) {
    switch (op.what) {
        case OpKind::Set:
            BindText(g.set, 1, op.key);
            sqlite3_bind_int(g.set, 2, op.kind);
            if (op.kind == KIND_INT)
                sqlite3_bind_int64(g.set, 3, op.i);
            else if (op.kind == KIND_FLOAT)
                sqlite3_bind_double(g.set, 3, op.d);
            else
                BindText(g.set, 3, op.s);
            return StepOnce(g.set);
        case OpKind::Add:
            BindAddition(g.add, op.key, op.kind, op.d, op.base, op.lo, op.hi);
            return StepOnce(g.add);
        case OpKind::Delete:
            BindText(g.del, 1, op.key);
            return StepOnce(g.del);
        case OpKind::DeleteAll:
            return sqlite3_exec(g.db, "DELETE FROM prefs;", nullptr, nullptr, nullptr) == SQLITE_OK ? SQLITE_DONE
                                                                                                     : sqlite3_errcode(g.db);
    }
    return SQLITE_ERROR;
}

// While the file is held: a set or a delete goes in later as the value in memory; an addition
// goes in as an addition, onto whatever the file holds by then.
void MarkPending(const Op& op) {
    switch (op.what) {
        case OpKind::DeleteAll:
            g.pending.clear();
            g.pendingAdd.clear();
            g.pendingDeleteAll = true;
            break;
        case OpKind::Add:
            if (!g.pending.count(op.key)) {
                auto& sum = g.pendingAdd[op.key];
                sum.kind = op.kind;
                sum.base = op.base;
                sum.lo = op.lo;
                sum.hi = op.hi;
                sum.sum += op.d;
            }
            break;
        default:
            g.pending.insert(op.key);
            g.pendingAdd.erase(op.key);
            break;
    }
}

// The file failed a read or a write: go on with a copy of it in memory, replay what the open
// batch (or this write) had done, and keep it for the file.
void Hold(int rc, const Op* failed) {
    const std::string why = Message(g.db, rc);
    if (g.db && !sqlite3_get_autocommit(g.db)) sqlite3_exec(g.db, "ROLLBACK;", nullptr, nullptr, nullptr);
    g.batchOpen = false;
    sqlite3* mem = NewMemory();
    bool copied = false;
    if (mem && g.db) {
        sqlite3_backup* b = sqlite3_backup_init(mem, "main", g.db, "main");
        copied = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
        sqlite3_backup_finish(b);
    }
    std::string ignored;
    if (mem && !copied) ReadInto(g.path, mem, ignored, nullptr);
    Use(mem, Mode::Held);
    std::vector<Op> replay = g.batchDepth > 0 ? g.batchOps : std::vector<Op>{};
    if (failed && g.batchDepth == 0) replay.push_back(*failed);
    for (const Op& op : replay) {
        Apply(op);
        MarkPending(op);
    }
    g.lastTry = std::chrono::steady_clock::now();
    Notice(HeldNotice(rc));
    if (!g.holdReported) {
        g.holdReported = true;
        Log::Warning("PlayerPrefs: could not save to " + g.path + " (" + why + ")" +
                   (IsBusy(rc) ? "; another copy of the game holds it" : "") +
                   "; this run's changes are kept and saved as soon as it can be written");
    }
}

// Writes this run's changes into the file, and only them; true when they are all there and the
// store reads and writes the file again. waitMs bounds every wait for the file, the write's too.
bool Flush(int waitMs) {
    sqlite3* file = nullptr;
    std::string why;
    PrefsSalvage rows;
    struct stat inspected {};
    ::stat(g.path.c_str(), &inspected);
    Check c = OpenChecked(g.path, waitMs, &file, why, &rows);
    if (c == Check::Damaged || c == Check::Foreign) {
        const std::string aside = SetAside(g.path, inspected);
        if (!aside.empty()) {
            Log::Warning("PlayerPrefs: " + g.path + " was damaged (" + why + "); it was kept as " + aside);
            Notice("Save was damaged and kept aside: progress and " + std::to_string(rows.size()) +
                   " settings carried over.");
            c = OpenChecked(g.path, waitMs, &file, why, nullptr);
        }
    }
    if (c != Check::Ok) return false;
    bool ok = sqlite3_exec(file, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && InsertRows(file, rows);
    if (ok && g.pendingDeleteAll) ok = sqlite3_exec(file, "DELETE FROM prefs;", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* up = nullptr;
    sqlite3_stmt* del = nullptr;
    sqlite3_stmt* add = nullptr;
    ok = ok && sqlite3_prepare_v2(file, kUpsert, -1, &up, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(file, "DELETE FROM prefs WHERE key = ?1;", -1, &del, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(file, kAdd, -1, &add, nullptr) == SQLITE_OK;
    for (auto it = g.pending.begin(); ok && it != g.pending.end(); ++it) {
        const std::string& key = *it;
        sqlite3_reset(g.get);
        BindText(g.get, 1, key);
        sqlite3_stmt* st = del;
        if (sqlite3_step(g.get) == SQLITE_ROW) {
            st = up;
            sqlite3_bind_int(up, 2, sqlite3_column_int(g.get, 0));
            sqlite3_bind_value(up, 3, sqlite3_column_value(g.get, 1));
        }
        BindText(st, 1, key);
        ok = StepOnce(st) == SQLITE_DONE;
        sqlite3_reset(g.get);
    }
    for (auto it = g.pendingAdd.begin(); ok && it != g.pendingAdd.end(); ++it) {
        BindAddition(add, it->first, it->second.kind, it->second.sum, it->second.base, it->second.lo, it->second.hi);
        ok = StepOnce(add) == SQLITE_DONE;
    }
    sqlite3_finalize(up);
    sqlite3_finalize(del);
    sqlite3_finalize(add);
    ok = ok && sqlite3_exec(file, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        if (!sqlite3_get_autocommit(file)) sqlite3_exec(file, "ROLLBACK;", nullptr, nullptr, nullptr);
        sqlite3_close(file);
        return false;
    }
    g.pending.clear();
    g.pendingAdd.clear();
    g.pendingDeleteAll = false;
    g.holdReported = false;
    sqlite3_busy_timeout(file, kWriteWaitMs);
    Use(file, Mode::File);
    PersistentStorage::Flush();
    Committed();
    Notice("");
    Log::Warning("PlayerPrefs: " + g.path + " can be written again; this run's changes are saved");
    return true;
}

// A retry never waits for the file: the frame goes on, the next retry comes a second later.
void MaybeFlush() {
    if (g.mode != Mode::Held || g.batchDepth > 0 || !HasPending()) return;
    const auto now = std::chrono::steady_clock::now();
    if (now - g.lastTry < kRetryEvery) return;
    g.lastTry = now;
    Flush(0);
}

void Write(Op op) {
    EnsureOpen();
    if (g.batchDepth > 0) g.batchOps.push_back(op);
    const int rc = Apply(op);
    if (g.mode == Mode::Held) {
        MarkPending(op);
        MaybeFlush();
        return;
    }
    if (rc == SQLITE_DONE) {
        if (g.mode == Mode::File && g.batchDepth == 0) {
            // The browser keeps the file in memory until it is written back to its storage.
            PersistentStorage::Flush();
            Committed();
        }
        return;
    }
    if (g.mode != Mode::File) return;
    Hold(rc, &op);
}

// Runs the lookup; true with the row ready when the key holds a value.
bool StepGet(const std::string& key) {
    EnsureOpen();
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3_reset(g.get);
        BindText(g.get, 1, key);
        const int rc = sqlite3_step(g.get);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE || g.mode != Mode::File) return false;
        // The file cannot be read just now (another copy holds it): read the copy in memory.
        sqlite3_reset(g.get);
        Hold(rc, nullptr);
    }
    return false;
}

Op Addition(const std::string& key, Kind kind, double delta, double base, double lo, double hi) {
    Op op;
    op.what = OpKind::Add;
    op.key = key;
    op.kind = kind;
    op.d = delta;
    op.base = base;
    op.lo = lo;
    op.hi = hi;
    return op;
}

void NotANumber(const std::string& key) { StoredValueCheck::Report(key, "is not a number; reading the default"); }

// Where the file lives and whether this run may write it. The file's own mode counts, not only
// what access() says: root may write anything, but a file made read-only is meant to stay so.
bool ReadOnly(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}
}  // namespace

void PlayerPrefs::Open(const std::string& path) {
    Close();
    StoredValueCheck::ForgetReports();
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path p(path);
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    struct stat found {};
    const bool exists = ::stat(path.c_str(), &found) == 0;
    g.path = path;

    if (exists && !S_ISREG(found.st_mode)) {
        // A pipe or a device under the store's name: opening it could block or read anything.
        Use(NewMemory(), Mode::Memory);
        Notice("Save is not a file: nothing is saved this run.");
        Log::Warning("PlayerPrefs: " + path + " is not a regular file; running on defaults, nothing is saved and it is left as it is");
        return;
    }
    if (exists && ReadOnly(path)) {
        sqlite3* mem = NewMemory();
        std::string why;
        size_t salvaged = 0;
        const Check c = ReadInto(path, mem, why, &salvaged);
        Use(mem, Mode::Memory);
        Notice("Save file is read-only: settings read, progress not saved.");
        if (c == Check::Ok)
            Log::Warning("PlayerPrefs: " + path + " is read-only; settings are read from it but changes are not saved");
        else if (c == Check::Damaged || c == Check::Foreign)
            Log::Warning("PlayerPrefs: " + path + " is read-only and damaged (" + why + "); " + std::to_string(salvaged) +
                       " keys were read from it, changes are not saved");
        else
            Log::Warning("PlayerPrefs: " + path + " cannot be read (" + why +
                       "); running on defaults, the file is left as it is");
        return;
    }
    if (exists) RepairJournalPermissions(path);

    struct stat inspected {};
    ::stat(path.c_str(), &inspected);
    sqlite3* db = nullptr;
    std::string why;
    PrefsSalvage rows;
    Check c = OpenChecked(path, kOpenWaitMs, &db, why, &rows);
    if (c == Check::Ok) {
        sqlite3_busy_timeout(db, kWriteWaitMs);
        Use(db, Mode::File);
        return;
    }
    if (c == Check::Damaged || c == Check::Foreign) {
        const std::string aside = SetAside(path, inspected);
        std::string why2;
        if (!aside.empty() && OpenChecked(path, kOpenWaitMs, &db, why2, nullptr) == Check::Ok) {
            sqlite3_busy_timeout(db, kWriteWaitMs);
            InsertRows(db, rows);
            Use(db, Mode::File);
            Committed();
            Notice("Save was damaged and kept aside: " + std::to_string(rows.size()) + " settings carried over.");
            Log::Warning("PlayerPrefs: " + path + (c == Check::Foreign ? " is not the game's store" : " was damaged") +
                       " (" + why + "); it was kept as " + aside + " and a fresh store was started with the " +
                       std::to_string(rows.size()) + " keys that could be read");
            return;
        }
        sqlite3* mem = NewMemory();
        if (mem) InsertRows(mem, rows);
        Use(mem, Mode::Memory);
        Notice("Save is damaged: " + std::to_string(rows.size()) + " settings read, progress not saved.");
        Log::Warning("PlayerPrefs: " + path + " is damaged (" + why + ") and could not be set aside; running on the " +
                   std::to_string(rows.size()) + " keys that could be read, nothing is saved this run");
        return;
    }
    // Busy, or failing for another reason than damage: never set aside. Read what it holds and
    // keep this run's changes for it.
    sqlite3* mem = NewMemory();
    std::string readWhy;
    size_t salvaged = 0;
    const Check read = exists && mem ? ReadInto(path, mem, readWhy, &salvaged) : Check::Failed;
    if (!exists && c == Check::Failed) {
        Use(mem, Mode::Memory);
        Notice("Save cannot be created: nothing is saved this run.");
        Log::Warning("PlayerPrefs: cannot open " + path + " (" + why + "); running on defaults, nothing is saved this run");
        return;
    }
    Use(mem, Mode::Held);
    g.lastTry = std::chrono::steady_clock::now();
    g.holdReported = true;
    Notice(HeldNotice(c == Check::Busy ? SQLITE_BUSY : SQLITE_CANTOPEN));
    const std::string values = read == Check::Ok         ? "its settings are read"
                               : read == Check::Damaged ? std::to_string(salvaged) + " of its keys are read"
                                                        : "its settings cannot be read, defaults are used";
    if (c == Check::Busy)
        Log::Warning("PlayerPrefs: " + path + " is in use by another copy of the game (" + why + "); " + values +
                   ", and this run's changes are kept and saved once it is free");
    else
        Log::Warning("PlayerPrefs: cannot open " + path + " (" + why + "); " + values +
                   ", and this run's changes are kept and saved once it can be written");
}

void PlayerPrefs::OpenInMemory() {
    Close();
    StoredValueCheck::ForgetReports();
    Use(NewMemory(), Mode::Memory);
}

std::string PlayerPrefs::DefaultDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/courtside";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/courtside";
    std::error_code ec;
    const std::string here = std::filesystem::current_path(ec).string();
    Log::Warning("PlayerPrefs: neither XDG_DATA_HOME nor HOME is set; settings and progress are kept in " +
                 (here.empty() ? std::string("the working folder") : here));
    return here.empty() ? "." : here;
}

void PlayerPrefs::Close() {
    if (g.mode == Mode::Held && HasPending() && g.batchDepth == 0 && !Flush(kCloseWaitMs))
        Log::Warning("PlayerPrefs: " + g.path + " could still not be written; this run's changes are lost");
    CloseAll();
    const int version = g.noticeVersion;
    g = Store{};
    g.noticeVersion = version + 1;  // the notice of the closed store is gone
}

bool PlayerPrefs::isOpen() { return g.db != nullptr; }
bool PlayerPrefs::inMemory() { return g.mode == Mode::Memory || g.mode == Mode::Held; }
bool PlayerPrefs::savePending() { return g.mode == Mode::Held && HasPending(); }
void PlayerPrefs::Poll() { MaybeFlush(); }
const std::string& PlayerPrefs::SaveNotice() { return g.notice; }
int PlayerPrefs::SaveNoticeVersion() { return g.noticeVersion; }
void PlayerPrefs::SetCommitObserver(std::function<void()> observer) { g_commitObserver = std::move(observer); }

// Each read resets its statement before returning, so no read transaction stays open. A number
// is read whichever numeric kind it was stored as; a value that cannot be one is reported.
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return GetInt(key, defaultValue, INT_MIN, INT_MAX); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue, int min, int max) {
    int v = defaultValue;
    if (StepGet(key)) {
        const int type = sqlite3_column_type(g.get, 1);
        if (type == SQLITE_INTEGER) {
            v = StoredValueCheck::Int(key, sqlite3_column_int64(g.get, 1), min, max);
        } else if (type == SQLITE_FLOAT && !std::isnan(sqlite3_column_double(g.get, 1))) {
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
    if (StepGet(key)) {
        const int type = sqlite3_column_type(g.get, 1);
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
    if (StepGet(key)) {
        const int type = sqlite3_column_type(g.get, 1);
        if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
            const auto* t = static_cast<const char*>(sqlite3_column_blob(g.get, 1));
            const auto n = static_cast<size_t>(sqlite3_column_bytes(g.get, 1));
            v = StoredValueCheck::Text(key, t ? std::string_view(t, n) : std::string_view(), maxChars);
        } else {
            StoredValueCheck::Report(key, "is not a text; reading the default");
        }
    }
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

void PlayerPrefs::AddInt(const std::string& key, int delta, int defaultValue, int min, int max) {
    Write(Addition(key, KIND_INT, delta, defaultValue, min, max));
}

void PlayerPrefs::AddFloat(const std::string& key, float delta, float defaultValue, float min, float max) {
    Write(Addition(key, KIND_FLOAT, delta, defaultValue, min, max));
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
    BindText(g.get, 1, key);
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
            ++g.batchDepth;  // replay the whole batch into the copy in memory
            Hold(sqlite3_errcode(g.db), nullptr);
            --g.batchDepth;
        } else {
            PersistentStorage::Flush();
            Committed();
        }
    }
    g.batchOps.clear();
    MaybeFlush();
}
