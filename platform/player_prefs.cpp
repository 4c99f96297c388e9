#include "platform/player_prefs.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "platform/log.h"

namespace {
enum Kind { KIND_INT = 0, KIND_FLOAT = 1, KIND_TEXT = 2 };

struct Store {
    sqlite3* db = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* del = nullptr;
    bool memory = false;
    bool writeFailureReported = false;
};
Store g;

void Finalize() {
    sqlite3_finalize(g.get);
    sqlite3_finalize(g.set);
    sqlite3_finalize(g.del);
    g.get = g.set = g.del = nullptr;
    if (g.db) sqlite3_close(g.db);
    g.db = nullptr;
}

bool Prepare() {
    const char* schema =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);";
    if (sqlite3_exec(g.db, schema, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(g.db, "PRAGMA quick_check;", -1, &check, nullptr) != SQLITE_OK) return false;
    bool ok = sqlite3_step(check) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!ok) return false;
    return sqlite3_prepare_v2(g.db, "SELECT kind, value FROM prefs WHERE key = ?1;", -1, &g.get, nullptr) ==
               SQLITE_OK &&
           sqlite3_prepare_v2(g.db,
                              "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                              "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value;",
                              -1, &g.set, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(g.db, "DELETE FROM prefs WHERE key = ?1;", -1, &g.del, nullptr) == SQLITE_OK;
}

bool OpenAt(const std::string& path, int flags) {
    if (sqlite3_open_v2(path.c_str(), &g.db, flags, nullptr) != SQLITE_OK) {
        Finalize();
        return false;
    }
    if (!Prepare()) {
        Finalize();
        return false;
    }
    return true;
}

void OpenMemory() {
    OpenAt(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    g.memory = true;
}

// Copies a readable but unwritable store into memory, so its values still count this run.
bool OpenReadOnlyCopy(const std::string& path) {
    sqlite3* src = nullptr;
    if (sqlite3_open_v2(path.c_str(), &src, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(src);
        return false;
    }
    OpenMemory();
    sqlite3_backup* b = sqlite3_backup_init(g.db, "main", src, "main");
    bool ok = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
    sqlite3_backup_finish(b);
    sqlite3_close(src);
    if (!ok) return false;
    // Re-prepare against the copied schema.
    sqlite3_finalize(g.get);
    sqlite3_finalize(g.set);
    sqlite3_finalize(g.del);
    g.get = g.set = g.del = nullptr;
    return Prepare();
}

std::string Stamp() {
    std::time_t t = std::time(nullptr);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", std::gmtime(&t));
    return buf;
}

bool Writable(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "r+b");
    if (!f) return false;
    std::fclose(f);
    return true;
}

void EnsureOpen() {
    if (!g.db) OpenMemory();
}

bool StepSet(const std::string& key, Kind kind) {
    sqlite3_bind_text(g.set, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(g.set, 2, kind);
    int rc = sqlite3_step(g.set);
    sqlite3_reset(g.set);
    sqlite3_clear_bindings(g.set);
    if (rc != SQLITE_DONE && !g.writeFailureReported) {
        g.writeFailureReported = true;
        Log::Warning(std::string("PlayerPrefs: could not save (") + sqlite3_errmsg(g.db) + "); changes are kept for this run only");
    }
    return rc == SQLITE_DONE;
}

// Runs the lookup; true with the row ready when the key holds a value of this kind.
bool StepGet(const std::string& key, Kind kind) {
    EnsureOpen();
    sqlite3_reset(g.get);
    sqlite3_bind_text(g.get, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return sqlite3_step(g.get) == SQLITE_ROW && sqlite3_column_int(g.get, 0) == kind;
}
}  // namespace

void PlayerPrefs::Open(const std::string& path) {
    Close();
    g = Store{};
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path p(path);
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    bool exists = fs::exists(p, ec);

    if (exists && !Writable(path)) {
        if (OpenReadOnlyCopy(path)) {
            Log::Warning("PlayerPrefs: " + path + " is read-only; settings are read from it but changes are not saved");
            return;
        }
        Finalize();
        OpenMemory();
        Log::Warning("PlayerPrefs: " + path + " cannot be read; running on defaults, the file is left as it is");
        return;
    }
    if (OpenAt(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) return;

    if (exists) {
        std::string aside = path + ".corrupt-" + Stamp();
        fs::rename(p, aside, ec);
        if (!ec) {
            for (const char* suffix : {"-wal", "-shm"}) fs::rename(path + suffix, aside + suffix, ec);
            if (OpenAt(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
                Log::Warning("PlayerPrefs: " + path + " was damaged; it was kept as " + aside +
                           " and a fresh store was started");
                return;
            }
        }
    }
    OpenMemory();
    Log::Warning("PlayerPrefs: cannot open " + path + "; running on defaults, nothing is saved this run");
}

void PlayerPrefs::OpenInMemory() {
    Close();
    g = Store{};
    OpenMemory();
}

std::string PlayerPrefs::DefaultDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/courtside";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/courtside";
    return ".";
}

void PlayerPrefs::Close() { Finalize(); }

bool PlayerPrefs::isOpen() { return g.db != nullptr; }
bool PlayerPrefs::inMemory() { return g.memory; }

// Each read resets its statement before returning, so no read transaction stays open.
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    int v = StepGet(key, KIND_INT) ? sqlite3_column_int(g.get, 1) : defaultValue;
    sqlite3_reset(g.get);
    return v;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    float v = StepGet(key, KIND_FLOAT) ? static_cast<float>(sqlite3_column_double(g.get, 1)) : defaultValue;
    sqlite3_reset(g.get);
    return v;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    std::string v = defaultValue;
    if (StepGet(key, KIND_TEXT)) {
        const unsigned char* t = sqlite3_column_text(g.get, 1);
        v = t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(g.get, 1)))
              : std::string();
    }
    sqlite3_reset(g.get);
    return v;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    EnsureOpen();
    sqlite3_bind_int(g.set, 3, value);
    StepSet(key, KIND_INT);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    EnsureOpen();
    sqlite3_bind_double(g.set, 3, static_cast<double>(value));
    StepSet(key, KIND_FLOAT);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    EnsureOpen();
    sqlite3_bind_text(g.set, 3, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    StepSet(key, KIND_TEXT);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    EnsureOpen();
    sqlite3_reset(g.get);
    sqlite3_bind_text(g.get, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    bool found = sqlite3_step(g.get) == SQLITE_ROW;
    sqlite3_reset(g.get);
    return found;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    EnsureOpen();
    sqlite3_bind_text(g.del, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_step(g.del);
    sqlite3_reset(g.del);
}

void PlayerPrefs::DeleteAll() {
    EnsureOpen();
    sqlite3_exec(g.db, "DELETE FROM prefs;", nullptr, nullptr, nullptr);
}
