/*
 * Sets, reads, overwrites and deletes values of three kinds through PlayerPrefs within one
 * process, then checks what remains after a reopen and what happens when the store cannot be used.
 * The calls name no store and act on the one currently open. EngineTest supplies the folder and an
 * open store, so a test that needs another path closes that store first. Log messages are checked
 * along with the values, since a fallback to defaults or to memory would otherwise go unseen.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/log.h"
#include "platform/player_prefs.h"
#include "tests/test_support.h"

using PrefsTest = EngineTest;

TEST_F(PrefsTest, DefaultsKindsAndOverwrite) {
    EXPECT_EQ(PlayerPrefs::GetInt("MISSING", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("MISSING", "x"), "x");
    PlayerPrefs::SetInt("A", 3);
    PlayerPrefs::SetFloat("B", 0.25f);
    // Quotes and SQL inside a value must come back as plain text; if they were pasted into a
    // statement, this one would break it.
    PlayerPrefs::SetString("C", "it's \"quoted\"; DROP TABLE prefs;");
    EXPECT_EQ(PlayerPrefs::GetInt("A", 0), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("B", 0), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("C"), "it's \"quoted\"; DROP TABLE prefs;");
    // A number reads as that number whichever numeric kind holds it; a text read as a number
    // yields the default, and says so.
    Log::StartCapture();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("A", -1.0f), 3.0f);
    // 0.25 loses its fraction and gives 0. The default is -1 so that a real conversion can be told
    // from a refused one.
    EXPECT_EQ(PlayerPrefs::GetInt("B", -1), 0) << "0.25 read as a whole number";
    EXPECT_EQ(PlayerPrefs::GetInt("C", -1), -1);
    EXPECT_TRUE(Log::Contains("Stored C is not a number; reading the default"));
    EXPECT_EQ(PlayerPrefs::GetString("A", "d"), "d");
    EXPECT_TRUE(Log::Contains("Stored A is not a text; reading the default"));
    Log::StopCapture();
    // A held the whole number 3. Setting it as a float replaces the kind along with the value, or
    // 1.5 would read back as 1.
    PlayerPrefs::SetFloat("A", 1.5f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("A", 0), 1.5f);
    PlayerPrefs::DeleteKey("A");
    EXPECT_FALSE(PlayerPrefs::HasKey("A"));
}

TEST_F(PrefsTest, ValuesSurviveAReopen) {
    PlayerPrefs::SetFloat("GOLD", 12.5f);
    PlayerPrefs::SetString("PLAYER_NAME", "Ana");
    PlayerPrefs::Close();
    PlayerPrefs::Open((dir / "prefs.sqlite").string());
    EXPECT_FALSE(PlayerPrefs::inMemory());
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("GOLD", 0), 12.5f);
    EXPECT_EQ(PlayerPrefs::GetString("PLAYER_NAME"), "Ana");
}

TEST_F(PrefsTest, CorruptFileIsKeptAsideAndTheGameRunsOnDefaults) {
    PlayerPrefs::Close();
    auto path = dir / "broken.sqlite";
    {
        std::ofstream f(path, std::ios::binary);
        // Long enough not to count as a mere stub, but without the header text that SQLite looks
        // for at the start of a file.
        f << "this is not a database at all, just some bytes that were left here" << std::string(4096, 'x');
    }
    PlayerPrefs::Open(path.string());
    EXPECT_TRUE(Log::Contains("was damaged"));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("DIFFICULTY", 0.5f), 0.5f);
    PlayerPrefs::SetInt("X", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("X", 0), 1);
    int aside = 0;
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().find("broken.sqlite.corrupt-") == 0) {
            ++aside;
            std::ifstream in(e.path());
            std::string head;
            in >> head;
            EXPECT_EQ(head, "this");  // the damaged bytes are kept, not overwritten
        }
    EXPECT_EQ(aside, 1);
}

TEST_F(PrefsTest, UnwritableFolderFallsBackToMemory) {
    PlayerPrefs::Close();
    // Linux lets no one create folders under /proc, not even root, so this fails whoever runs it.
    PlayerPrefs::Open("/proc/courtside-cannot-exist/prefs.sqlite");
    EXPECT_TRUE(PlayerPrefs::inMemory());
    EXPECT_TRUE(Log::Contains("cannot open"));
    PlayerPrefs::SetInt("K", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("K", 0), 5);
}

// With neither XDG_DATA_HOME nor HOME the store lands in the working folder; the log says where.
TEST_F(PrefsTest, WithoutAHomeTheStoreIsInTheWorkingFolderAndTheLogNamesIt) {
    const char* names[] = {"XDG_DATA_HOME", "HOME"};
    std::string saved[2];
    bool had[2];
    for (int k = 0; k < 2; ++k) {
        const char* v = std::getenv(names[k]);
        // Remembers whether the variable existed, because unset and empty both leave saved[k]
        // empty and only a variable that existed is put back.
        had[k] = v != nullptr;
        saved[k] = v ? v : "";
        unsetenv(names[k]);
    }
    Log::StartCapture();
    const std::string where = PlayerPrefs::DefaultDirectory();
    Log::StopCapture();
    for (int k = 0; k < 2; ++k)
        if (had[k]) setenv(names[k], saved[k].c_str(), 1);
    // Checked after the environment is restored, so later tests in this process find it as it was.
    EXPECT_EQ(where, std::filesystem::current_path().string());
    EXPECT_TRUE(Log::Contains("neither XDG_DATA_HOME nor HOME is set; settings and progress are kept in " + where));
}
