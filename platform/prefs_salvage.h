#pragma once
// What can still be read from a damaged or foreign preference file. SQLite decodes every row
// itself: first through the file's own table, then leaf page by leaf page, each page read as the
// table's root in a scratch copy whose first page (header and schema) is rebuilt. So a broken
// header, a damaged table root, a cut last page or one bad page costs only the rows on the pages
// that are really gone.
#include <sqlite3.h>

#include <set>
#include <string>
#include <vector>

struct SalvagedRow {
    std::string key;
    int kind = 0;
    sqlite3_value* value = nullptr;
};

class PrefsSalvage {
public:
    PrefsSalvage() = default;
    ~PrefsSalvage() { Clear(); }
    PrefsSalvage(const PrefsSalvage&) = delete;
    PrefsSalvage& operator=(const PrefsSalvage&) = delete;

    // Rows readable through the prefs table (or view) of an open database, stepping over what
    // cannot be read.
    void FromTable(sqlite3* db);
    // Rows on the intact table pages of the file, for the keys not found yet.
    void FromPages(const std::string& path);
    const std::vector<SalvagedRow>& rows() const { return _rows; }
    size_t size() const { return _rows.size(); }
    void Clear();

    static constexpr const char* kTableSql =
        "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value)";

private:
    // Keeps one row of a statement whose columns are key, kind, value; false when it is no row
    // of ours.
    bool Keep(sqlite3_stmt* st, int first);
    std::vector<SalvagedRow> _rows;
    std::set<std::string> _keys;
};
