// A second process on the preference store, for the tests that need one:
//   prefs_child write FILE   writes batches of keys through PlayerPrefs without end, printing
//                            each committed generation on its own line (the durability test
//                            kills it at random moments);
//   prefs_child hold FILE    takes SQLite's exclusive lock on the file, prints "held", and keeps
//                            it until its standard input closes (another copy of the game
//                            holding the save);
//   prefs_child hold-write FILE   holds only the write lock (a copy in the middle of a long
//                            write): reads go on, writes wait;
//   prefs_child hold-add FILE KEY N   the same, and adds N to the number under KEY inside the
//                            held transaction (another copy earning gold while it holds the file);
//   prefs_child read FILE KEY... prints "memory=0|1", then "KEY=value" for each whole-number key;
//   prefs_child set FILE KEY N   sets the key and prints "memory=0|1".
// With --as-nobody first (when run by root) it gives up root before, so a file without write
// permission is read-only for it as it is for a player.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/log.h"
#include "platform/player_prefs.h"

namespace {
void Say(const std::string& line) {
    const std::string out = line + "\n";
    if (::write(1, out.data(), out.size()) < 0) _exit(3);
}

int Write(const char* path) {
    Log::SetEcho(true);
    PlayerPrefs::Open(path);
    if (PlayerPrefs::inMemory()) return 4;
    for (int gen = PlayerPrefs::GetInt("GEN", 0) + 1;; ++gen) {
        const std::string slot = std::to_string(gen % 8);
        {
            PlayerPrefs::Batch batch;
            PlayerPrefs::SetInt("A" + slot, gen);
            PlayerPrefs::SetFloat("F" + slot, static_cast<float>(gen) * 0.5f);
            PlayerPrefs::SetString("S" + slot, "v" + std::to_string(gen));
            PlayerPrefs::SetInt("GEN", gen);
        }
        if (PlayerPrefs::inMemory()) return 5;  // the file stopped taking writes: say so by the exit code
        Say(std::to_string(gen));
    }
}

int Hold(const char* path, const char* addKey = nullptr, const char* add = nullptr, bool writeOnly = false) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path, &db) != SQLITE_OK) return 4;
    sqlite3_busy_timeout(db, 5000);
    const char* take = writeOnly ?
        "BEGIN IMMEDIATE;"
        "INSERT INTO prefs (key, kind, value) VALUES ('HOLDER', 0, 1) "
        "ON CONFLICT(key) DO UPDATE SET value = value + 1;" :
        "PRAGMA locking_mode=EXCLUSIVE;"
        "BEGIN EXCLUSIVE;"
        "INSERT INTO prefs (key, kind, value) VALUES ('HOLDER', 0, 1) "
        "ON CONFLICT(key) DO UPDATE SET value = value + 1;";
    if (sqlite3_exec(db, take, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "hold: %s\n", sqlite3_errmsg(db));
        return 5;
    }
    if (addKey) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "UPDATE prefs SET value = value + ?2 WHERE key = ?1;", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, addKey, -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 2, std::atof(add));
        const int rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return 5;
    }
    Say("held");
    char buf[64];
    while (::read(0, buf, sizeof buf) > 0) {
    }
    const int rc = sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK ? 0 : 6;
}

int Read(const char* path, int count, char** keys) {
    PlayerPrefs::Open(path);
    Say(std::string("memory=") + (PlayerPrefs::inMemory() ? "1" : "0"));
    for (int k = 0; k < count; ++k) Say(std::string(keys[k]) + "=" + std::to_string(PlayerPrefs::GetInt(keys[k], -1)));
    PlayerPrefs::Close();
    return 0;
}

int Set(const char* path, const char* key, const char* value) {
    PlayerPrefs::Open(path);
    PlayerPrefs::SetInt(key, std::atoi(value));
    Say(std::string("memory=") + (PlayerPrefs::inMemory() ? "1" : "0"));
    PlayerPrefs::Close();
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--as-nobody") == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 7;
        --argc;
        ++argv;
    }
    if (argc >= 3 && std::strcmp(argv[1], "read") == 0) return Read(argv[2], argc - 3, argv + 3);
    if (argc == 5 && std::strcmp(argv[1], "set") == 0) return Set(argv[2], argv[3], argv[4]);
    if (argc == 3 && std::strcmp(argv[1], "write") == 0) return Write(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "hold") == 0) return Hold(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "hold-write") == 0) return Hold(argv[2], nullptr, nullptr, true);
    if (argc == 5 && std::strcmp(argv[1], "hold-add") == 0) return Hold(argv[2], argv[3], argv[4]);
    std::fprintf(stderr, "usage: prefs_child [--as-nobody] write|hold|hold-write|hold-add|read|set FILE ...\n");
    return 2;
}
