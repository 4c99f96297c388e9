#pragma once
// What a kill at a given moment leaves of the store: its file as a fresh connection of another
// process reads it. Recorded after every commit (PlayerPrefs::SetCommitObserver), it shows the
// state a SIGKILL right after that commit would leave for the next launch.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/player_prefs.h"

inline std::map<std::string, double> ReadCommittedNumbers(const std::filesystem::path& file) {
    std::map<std::string, double> values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE typeof(value) IN ('integer', 'real');", -1, &st,
                               nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                values[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] = sqlite3_column_double(st, 1);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return values;
}

// Records the file after every commit while it lives.
class CommitSnapshots {
public:
    explicit CommitSnapshots(std::filesystem::path file) : _file(std::move(file)) {
        PlayerPrefs::SetCommitObserver([this] { snapshots.push_back(ReadCommittedNumbers(_file)); });
    }
    ~CommitSnapshots() { PlayerPrefs::SetCommitObserver(nullptr); }
    CommitSnapshots(const CommitSnapshots&) = delete;
    CommitSnapshots& operator=(const CommitSnapshots&) = delete;

    static double Value(const std::map<std::string, double>& s, const std::string& key, double absent = 0) {
        auto it = s.find(key);
        return it == s.end() ? absent : it->second;
    }
    std::vector<std::map<std::string, double>> snapshots;

private:
    std::filesystem::path _file;
};
