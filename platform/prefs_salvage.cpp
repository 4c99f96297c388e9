#include "platform/prefs_salvage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

namespace {
constexpr int kKindMax = 2;  // integer, float, text
constexpr off_t kLargestFile = 64 << 20;  // a store of ours is a few dozen kilobytes

// B-tree page types: interior and leaf, index and table.
bool IsTreePage(const unsigned char* page, int pageSize) {
    const unsigned char t = page[0];
    if (t != 0x02 && t != 0x05 && t != 0x0A && t != 0x0D) return false;
    const int cells = (page[3] << 8) | page[4];
    return cells * 2 + 12 <= pageSize;
}

int CountTreePages(const std::string& file, int pageSize) {
    const size_t pages = file.size() / static_cast<size_t>(pageSize);
    int n = 0;
    for (size_t p = 1; p < pages; ++p)
        n += IsTreePage(reinterpret_cast<const unsigned char*>(file.data()) + p * pageSize, pageSize);
    return n;
}

// The header's page size when it is a sound one, else the size under which most pages read as
// tree pages.
int GuessPageSize(const std::string& file) {
    const auto* h = reinterpret_cast<const unsigned char*>(file.data());
    int stated = file.size() >= 18 ? (h[16] << 8) | h[17] : 0;
    if (stated == 1) stated = 65536;
    int best = 0, bestCount = 0;
    for (int size : {stated, 4096, 1024, 2048, 8192, 16384, 32768, 65536, 512}) {
        if (size < 512 || size > 65536 || (size & (size - 1)) != 0 || file.size() < 2u * size) continue;
        const int count = CountTreePages(file, size);
        if (count > bestCount) {
            best = size;
            bestCount = count;
        }
    }
    return best;
}

bool ReadWhole(const std::string& path, std::string& out) {
    // Non-blocking, and only a regular file: a pipe under this name must not stall the game.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kLargestFile) {
        ::close(fd);
        return false;
    }
    out.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < out.size()) {
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    out.resize(got);
    return true;
}

// A first page of this size holding the header and the game's schema, as a fresh store has it.
bool FreshFirstPage(int pageSize, std::string& page) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    const std::string sql = "PRAGMA page_size=" + std::to_string(pageSize) + ";" + PrefsSalvage::kTableSql + ";";
    ok = ok && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_int64 size = 0;
    unsigned char* image = ok ? sqlite3_serialize(db, "main", &size, 0) : nullptr;
    ok = image && size >= pageSize;
    if (ok) page.assign(reinterpret_cast<const char*>(image), static_cast<size_t>(pageSize));
    sqlite3_free(image);
    sqlite3_close(db);
    return ok;
}
}  // namespace

void PrefsSalvage::Clear() {
    for (auto& r : _rows) sqlite3_value_free(r.value);
    _rows.clear();
    _keys.clear();
}

bool PrefsSalvage::Keep(sqlite3_stmt* st, int first) {
    const int kind = sqlite3_column_int(st, first + 1);
    if (sqlite3_column_type(st, first) != SQLITE_TEXT || sqlite3_column_type(st, first + 1) != SQLITE_INTEGER ||
        kind < 0 || kind > kKindMax)
        return false;
    const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, first));
    std::string key(k, static_cast<size_t>(sqlite3_column_bytes(st, first)));
    if (!_keys.insert(key).second) return true;
    _rows.push_back({std::move(key), kind, sqlite3_value_dup(sqlite3_column_value(st, first + 2))});
    return true;
}

void PrefsSalvage::FromTable(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    // A view, or a table without rowids, gives its rows to a plain read; a damaged table gives
    // what it can before the first bad page.
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs;", -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW) Keep(st, 0);
    sqlite3_finalize(st);
    st = nullptr;
    // Then walked by rowid through the table itself (a damaged index is the common case),
    // stepping over pages that cannot be read.
    if (sqlite3_prepare_v2(db, "SELECT rowid, key, kind, value FROM prefs WHERE rowid > ?1 ORDER BY rowid;", -1, &st,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return;
    }
    int64_t after = INT64_MIN, jump = 1;
    for (int attempt = 0; attempt < 64; ++attempt) {
        sqlite3_bind_int64(st, 1, after);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            after = sqlite3_column_int64(st, 0);
            jump = 1;
            Keep(st, 1);
        }
        sqlite3_reset(st);
        if (rc == SQLITE_DONE) break;
        if (after == INT64_MIN) after = 0;
        if (after > INT64_MAX - jump) break;
        after += jump;
        if (jump <= INT64_MAX / 2) jump *= 2;
    }
    sqlite3_finalize(st);
}

void PrefsSalvage::FromPages(const std::string& path) {
    std::string file;
    if (!ReadWhole(path, file)) return;
    const int pageSize = GuessPageSize(file);
    std::string first;
    if (pageSize == 0 || !FreshFirstPage(pageSize, first)) return;
    // A cut last page lost the end of the page, where its cells are: only whole pages count.
    const size_t pages = file.size() / static_cast<size_t>(pageSize);
    const sqlite3_int64 bytes = static_cast<sqlite3_int64>(pages) * pageSize;
    auto* image = static_cast<unsigned char*>(sqlite3_malloc64(static_cast<sqlite3_uint64>(bytes)));
    if (!image) return;
    std::memcpy(image, first.data(), static_cast<size_t>(pageSize));
    std::memcpy(image + pageSize, file.data() + pageSize, static_cast<size_t>(bytes - pageSize));
    for (int b = 0; b < 4; ++b) image[28 + b] = static_cast<unsigned char>(pages >> (8 * (3 - b)));
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_deserialize(db, "main", image, bytes, bytes, SQLITE_DESERIALIZE_FREEONCLOSE) != SQLITE_OK) {
        sqlite3_close(db);
        return;
    }
    sqlite3_exec(db, "PRAGMA writable_schema=ON;", nullptr, nullptr, nullptr);
    for (size_t p = 2; p <= pages; ++p) {
        if (file[(p - 1) * pageSize] != 0x0D) continue;  // only table leaves hold rows
        // The scratch schema names this page as the table's root; a new schema version makes
        // SQLite read it afresh.
        sqlite3_stmt* st = nullptr;
        bool ok = sqlite3_prepare_v2(db, "UPDATE sqlite_schema SET rootpage = ?1 WHERE name = 'prefs';", -1, &st,
                                     nullptr) == SQLITE_OK;
        if (ok) {
            sqlite3_bind_int64(st, 1, static_cast<sqlite3_int64>(p));
            ok = sqlite3_step(st) == SQLITE_DONE;
        }
        sqlite3_finalize(st);
        const std::string bump = "PRAGMA schema_version=" + std::to_string(p + 1) + ";";
        if (!ok || sqlite3_exec(db, bump.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) continue;
        if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs NOT INDEXED;", -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) Keep(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
}
