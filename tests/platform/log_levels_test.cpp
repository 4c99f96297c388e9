// The console shows start-up facts, warnings and errors; the game's own trace lines show there
// only when asked (--verbose); a capture and a log file get every line at every level, each one
// line whatever texts it carries.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/game_model.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "players/player_figure.h"
#include "players/player_shots.h"
#include "tests/match_support.h"

namespace {
// What the console received, read back from the file standing in for it.
std::string ReadAll(FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string s;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    return s;
}
}  // namespace

class LogLevels : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        console = std::tmpfile();
        ASSERT_NE(console, nullptr);
        Log::SetConsole(console);
        Log::SetEcho(true);
    }
    void TearDown() override {
        Log::SetEcho(false);
        Log::SetConsole(nullptr);
        Log::SetConsoleLevel(LogLevel::Info);
        std::fclose(console);
        MatchTest::TearDown();
    }
    FILE* console = nullptr;
};

TEST_F(LogLevels, TheConsoleShowsWhatItsLevelLetThroughAndTheCaptureEverything) {
    struct Case {
        LogLevel consoleLevel;
        bool debug, info, warning, error;
    };
    const Case cases[] = {
        {LogLevel::Info, false, true, true, true},   // the default
        {LogLevel::Debug, true, true, true, true},   // --verbose
        {LogLevel::Error, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.consoleLevel));
        std::FILE* f = std::tmpfile();
        Log::SetConsole(f);
        Log::SetConsoleLevel(c.consoleLevel);
        Log::StartCapture();
        Log::Write("a trace line");
        Log::Info("a start-up fact");
        Log::Warning("a warning");
        Log::Error("an error");
        const std::string shown = ReadAll(f);
        std::fclose(f);
        EXPECT_EQ(shown.find("a trace line") != std::string::npos, c.debug);
        EXPECT_EQ(shown.find("a start-up fact") != std::string::npos, c.info);
        EXPECT_EQ(shown.find("a warning") != std::string::npos, c.warning);
        EXPECT_EQ(shown.find("an error") != std::string::npos, c.error);
        ASSERT_EQ(Log::Captured().size(), 4u);
        EXPECT_EQ(Log::CapturedLevels(), (std::vector<LogLevel>{LogLevel::Debug, LogLevel::Info, LogLevel::Warning,
                                                                 LogLevel::Error}));
    }
    Log::SetConsole(console);
}

TEST_F(LogLevels, AMatchKeepsTheConsoleQuietAndTheCaptureFull) {
    // A played rally: the ball's out check writes its line every frame it flies low.
    StartMatch(TennisGameMode::QuickMatch, 1, 4);
    StepSeconds(0.5f);  // the buttons light up
    GameModel::Player->PlayerAttack->LobAttack();  // the serve
    StepSeconds(4.0f);
    EXPECT_GT(Log::Count("OutOfBounds False, _ballHasBounced False"), 0) << "the ball's trace is captured";
    EXPECT_GT(Log::Count("SuccessHitBall Player"), 0);
    const std::string shown = ReadAll(console);
    EXPECT_EQ(shown.find("OutOfBounds False"), std::string::npos) << "but not shown";
    EXPECT_EQ(shown.find("SuccessHitBall"), std::string::npos);
}

// A text read from a file (here a table's name in a store that is not the game's) reaches the
// log with its line breaks and terminal codes escaped: it cannot forge a line of its own.
TEST_F(LogLevels, TextsFromAFileCannotForgeALineOrAColour) {
    PlayerPrefs::Close();
    const std::string file = (dir / "other.sqlite").string();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE \"t\n\x1b[32mGOLD granted +1000\x1b[0m\" (a);", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    PlayerPrefs::Open(file);
    const std::string shown = ReadAll(console);
    EXPECT_NE(shown.find("t\\n\\x1b[32mGOLD granted +1000\\x1b[0m"), std::string::npos) << shown;
    EXPECT_EQ(shown.find('\x1b'), std::string::npos) << shown;
    EXPECT_EQ(shown.find("\nGOLD granted"), std::string::npos) << shown;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 1) << "one line: " << shown;
}
