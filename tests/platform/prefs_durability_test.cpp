// A second process writes batches of keys through PlayerPrefs and is killed with SIGKILL at
// random moments: at start-up, in its integrity check, mid-batch, mid-commit. After every kill
// the file must pass SQLite's integrity check and hold every batch the writer had reported
// committed, whole: none lost, none half-written, none corrupt.
// COURTSIDE_DURABILITY_KILLS sets the number of kills (200 by default) for longer runs.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "tests/process_support.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace {
int Kills() {
    const char* v = std::getenv("COURTSIDE_DURABILITY_KILLS");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 200;
}

struct Stored {
    std::string integrity;
    std::map<std::string, std::string> values;
};

Stored ReadStore(const fs::path& file) {
    Stored s;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        s.integrity = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs;", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            s.values[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return s;
}

std::string Real(double d) {
    // SQLite's text of a stored real: at least one decimal.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.1f", d);
    return buf;
}
}  // namespace

using PrefsDurability = EngineTest;

TEST_F(PrefsDurability, KilledAtRandomMomentsTheWriterLosesAndBreaksNothing) {
    PlayerPrefs::Close();
    const fs::path file = dir / "prefs.sqlite";
    const int kills = Kills();
    const unsigned seed = 20261223u;
    std::mt19937 rng(seed);
    // Every other kill comes in the writer's start-up (exec, open, integrity check, the switch
    // to WAL), the others once it has begun to commit, during a batch or its commit.
    std::uniform_int_distribution<int> startupUs(0, 8000);
    std::uniform_int_distribution<int> writingUs(0, 3000);
    long committed = 0;  // the last generation known to be in the file
    int midWrite = 0;    // kills that came after the writer's first commit of its run
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE("kill " + std::to_string(k) + " of " + std::to_string(kills) + ", seed " + std::to_string(seed));
        ChildProcess writer;
        ASSERT_TRUE(writer.Start({COURTSIDE_PREFS_CHILD, "write", file.string()}));
        std::string reported;
        if (k % 2 == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(startupUs(rng)));
        } else {
            reported = writer.ReadLine() + "\n";
            std::this_thread::sleep_for(std::chrono::microseconds(writingUs(rng)));
        }
        kill(writer.pid, SIGKILL);
        reported += ChildProcess::ReadAll(writer.out);
        if (reported == "\n") reported.clear();
        const std::string errors = ChildProcess::ReadAll(writer.err);
        ASSERT_EQ(writer.Wait(), 128 + SIGKILL) << errors;
        EXPECT_EQ(errors.find("damaged"), std::string::npos) << errors;
        EXPECT_EQ(errors.find("could not save"), std::string::npos) << errors;

        long last = committed;
        if (size_t end = reported.rfind('\n'); end != std::string::npos) {
            const size_t begin = reported.rfind('\n', end - 1);
            last = std::stol(reported.substr(begin == std::string::npos ? 0 : begin + 1));
            ++midWrite;
        }
        if (!fs::exists(file)) {
            ASSERT_EQ(last, 0) << "a reported commit with no file";
            continue;
        }
        const Stored s = ReadStore(file);
        ASSERT_EQ(s.integrity, "ok");
        const long gen = s.values.count("GEN") ? std::stol(s.values.at("GEN")) : 0;
        // Every reported batch is there; at most the one in flight beyond it.
        ASSERT_GE(gen, last);
        ASSERT_LE(gen, last + 1);
        for (int slot = 0; slot < 8; ++slot) {
            const std::string n = std::to_string(slot);
            const long latest = gen - ((gen - slot) % 8 + 8) % 8;  // the newest generation written to this slot
            if (latest < 1) {
                EXPECT_EQ(s.values.count("A" + n), 0u) << n;
                continue;
            }
            ASSERT_EQ(s.values.count("A" + n), 1u) << n;
            EXPECT_EQ(s.values.at("A" + n), std::to_string(latest)) << n;
            EXPECT_EQ(s.values.at("F" + n), Real(static_cast<double>(latest) * 0.5)) << n;
            EXPECT_EQ(s.values.at("S" + n), "v" + std::to_string(latest)) << n;
        }
        committed = gen;
    }
    int setAside = 0;
    for (auto& e : fs::directory_iterator(dir)) setAside += e.path().filename().string().find(".corrupt-") != std::string::npos;
    EXPECT_EQ(setAside, 0);
    // Half the kills at least must land while the writer writes, or the test would test little.
    EXPECT_GE(midWrite, kills / 2);
    EXPECT_GT(committed, kills);
    RecordProperty("kills", kills);
    RecordProperty("kills_mid_write", midWrite);
    RecordProperty("generations", static_cast<int>(committed));
}
