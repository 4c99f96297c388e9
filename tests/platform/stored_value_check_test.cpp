// Every value read from the store passes one check: numbers that are NaN read as the default,
// numbers outside their range (infinities too) as the nearest end, texts lose broken UTF-8 and
// control characters and are cut to their length; one log line per key.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/player_prefs.h"
#include "platform/stored_value_check.h"
#include "tests/raw_store.h"
#include "tests/test_support.h"

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

using StoredValues = EngineTest;

TEST_F(StoredValues, NumbersReadInsideTheirRange) {
    const struct {
        double stored;
        float expected;
    } floats[] = {{0.25, 0.25f}, {-3, 0}, {kInf, 1}, {-kInf, 0}, {1e300, 1}, {kNaN, 0.5f}, {1.0000001, 1}};
    for (const auto& c : floats)
        EXPECT_EQ(StoredValueCheck::Float("DIFFICULTY", c.stored, 0.5f, 0, 1), c.expected) << c.stored;
    const struct {
        int64_t stored;
        int expected;
    } ints[] = {{7, 7}, {INT_MAX, 1000000}, {INT64_MIN, -2}, {-3, -2}, {1000001, 1000000}};
    for (const auto& c : ints) EXPECT_EQ(StoredValueCheck::Int("LAUNCH_COUNTER", c.stored, -2, 1000000), c.expected) << c.stored;
    // One line per key however often it is read.
    EXPECT_EQ(Log::Count("Stored DIFFICULTY"), 1);
    EXPECT_EQ(Log::Count("Stored LAUNCH_COUNTER"), 1);
    EXPECT_TRUE(Log::Contains("Stored DIFFICULTY = -3 lies outside 0 to 1; reading 0"));
}

TEST_F(StoredValues, TextsAreWholeUtf8WithoutControlCharactersAndCut) {
    const struct {
        std::string stored;
        std::string expected;
    } cases[] = {
        {"Ana", "Ana"},
        {"Zoë 🎾", "Zoë 🎾"},
        {"A\xff" "na", "Ana"},            // a stray byte
        {"\xc0\xaf" "x", "x"},            // an overlong '/'
        {"\xed\xa0\x80" "y", "y"},        // a surrogate
        {"\xf4\x90\x80\x80" "z", "z"},    // past U+10FFFF
        {"ab\xe2\x82", "ab"},             // cut inside a character
        {"line\nbreak\t", "linebreak"},
        {std::string(100000, 'n'), std::string(14, 'n')},
        {"ÄÖÜäöüßÄÖÜäöüßÄÖÜ", "ÄÖÜäöüßÄÖÜäöüß"},  // 14 characters, 28 bytes
    };
    for (const auto& c : cases) {
        const std::string got = StoredValueCheck::Text("PLAYER_NAME", c.stored, 14);
        EXPECT_EQ(got, c.expected);
        EXPECT_TRUE(StoredValueCheck::IsValidUtf8(got));
    }
    EXPECT_FALSE(StoredValueCheck::IsValidUtf8("\xc3"));
    EXPECT_EQ(Log::Count("Stored PLAYER_NAME"), 1);
}

TEST_F(StoredValues, TheStoreReadsWhateverARowHoldsAsASoundValueOfItsKind) {
    const auto file = dir / "prefs.sqlite";
    PlayerPrefs::SetInt("SEED", 0);  // the table exists
    const struct {
        const char* key;
        int kind;
        const char* sql;
    } rows[] = {
        {"BIG", 0, "4294967301"},          // past int: not its low 32 bits (5)
        {"REALINT", 0, "2.6"},             // a real where a whole number belongs
        {"TEXTINT", 0, "'twelve'"},
        {"NULLFLOAT", 1, "NULL"},          // SQLite stores a NaN as NULL
        {"INFFLOAT", 1, "9e999"},          // +inf
        {"HUGEFLOAT", 1, "1e300"},         // beyond a float
        {"TEXTFLOAT", 1, "'0.5'"},
        {"BLOBTEXT", 2, "x'41ff42'"},
        {"INTTEXT", 2, "17"},
    };
    for (const auto& r : rows) StoreRaw(file, r.key, r.kind, r.sql);
    EXPECT_EQ(PlayerPrefs::GetInt("BIG", -1), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("REALINT", -1), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("TEXTINT", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("NULLFLOAT", 0.5f, 0, 1), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("INFFLOAT", 0.5f, 0, 1), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("HUGEFLOAT", 0), FLT_MAX);  // the plain read keeps it a finite float
    EXPECT_EQ(PlayerPrefs::GetFloat("TEXTFLOAT", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("BLOBTEXT", "d"), "AB");
    EXPECT_EQ(PlayerPrefs::GetString("INTTEXT", "d"), "d");
    for (const auto& r : rows) EXPECT_EQ(Log::Count(std::string("Stored ") + r.key + " "), 1) << r.key;
    // A plain value in range says nothing.
    EXPECT_EQ(Log::Count("Stored SEED"), 0);
}
