// The preference store's reader takes any row another program could leave in the file: any
// kind, any SQL type, any bytes. Read as each kind, with and without a range, it gives a sound
// value: a finite number inside the range, a text of whole UTF-8 within its length.
// Input: byte 0 the stored kind, byte 1 the SQL type, the rest the value.
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/stored_value_check.h"

namespace {
sqlite3* g_raw = nullptr;
sqlite3_stmt* g_put = nullptr;

void Init() {
    Log::SetEcho(false);
    const auto dir = std::filesystem::temp_directory_path() / ("courtside-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "prefs.sqlite").string();
    PlayerPrefs::Open(path);
    PlayerPrefs::SetInt("K", 0);
    sqlite3_open(path.c_str(), &g_raw);
    sqlite3_exec(g_raw, "PRAGMA synchronous=OFF;", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(g_raw,
                       "INSERT INTO prefs (key, kind, value) VALUES ('K', ?1, ?2) "
                       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value;",
                       -1, &g_put, nullptr);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!g_raw) Init();
    if (size < 2) return 0;
    const int kind = data[0] % 4;  // 3: a kind the game never writes
    const int type = data[1] % 5;
    const uint8_t* v = data + 2;
    const size_t n = size - 2;
    sqlite3_bind_int(g_put, 1, kind);
    int64_t i = 0;
    double d = 0;
    std::memcpy(&i, v, std::min(n, sizeof i));
    std::memcpy(&d, v, std::min(n, sizeof d));
    switch (type) {
        case 0: sqlite3_bind_int64(g_put, 2, i); break;
        case 1: sqlite3_bind_double(g_put, 2, d); break;
        case 2: sqlite3_bind_text(g_put, 2, reinterpret_cast<const char*>(v), static_cast<int>(n), SQLITE_TRANSIENT); break;
        case 3: sqlite3_bind_blob(g_put, 2, v, static_cast<int>(n), SQLITE_TRANSIENT); break;
        default: sqlite3_bind_null(g_put, 2); break;
    }
    if (sqlite3_step(g_put) != SQLITE_DONE) __builtin_trap();
    sqlite3_reset(g_put);

    const int a = PlayerPrefs::GetInt("K", 7, -2, 1000);
    const float f = PlayerPrefs::GetFloat("K", 0.5f, 0.0f, 1.0f);
    const float plain = PlayerPrefs::GetFloat("K", 0.5f);
    const std::string name = PlayerPrefs::GetString("K", "Player1", 14);
    const std::string text = PlayerPrefs::GetString("K", "d");
    if (a < -2 || a > 1000 || !(f >= 0.0f && f <= 1.0f) || !std::isfinite(plain)) __builtin_trap();
    if (!StoredValueCheck::IsValidUtf8(name) || !StoredValueCheck::IsValidUtf8(text)) __builtin_trap();
    if (name.size() > 14 * 4 || text.size() > PlayerPrefs::MaxTextChars * 4) __builtin_trap();
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F) __builtin_trap();
    StoredValueCheck::ForgetReports();
    return 0;
}
