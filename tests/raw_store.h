#pragma once
// Writes a preference row as another program (or a damaged disk) could have left it: any SQL
// value under any kind, past every check of the game's own setters.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

inline void StoreRaw(const std::filesystem::path& file, const std::string& key, int kind, const std::string& sqlValue) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    const std::string sql = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
                            "INSERT INTO prefs (key, kind, value) VALUES ('" + key + "', " + std::to_string(kind) +
                            ", " + sqlValue + ") ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value;";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);
}
