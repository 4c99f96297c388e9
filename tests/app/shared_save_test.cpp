// Copies of the game sharing one data folder, and a store in odd places: gold earned at once by
// two or three copies is all kept, a pipe under the store's name does not stall the start, and
// a console closed under the game does not end it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/committed_state.h"
#include "tests/process_support.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace {
std::vector<std::string> QuickMatch(unsigned seed, const fs::path& data) {
    return {COURTSIDE_GAME_BINARY, "--headless", "--autoplay", "--mode", "quick", "--seed", std::to_string(seed),
            "--data-dir", data.string()};
}

double Gold(const fs::path& data) { return CommitSnapshots::Value(ReadCommittedNumbers(data / "prefs.sqlite"), "GOLD"); }

// Rounds of copies playing at once. The race is hunted in the normal build; under the sanitizers
// (each copy some ten times slower) a few rounds look for memory faults in the same paths.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kRounds = 3;
#else
constexpr int kRounds = 15;
#endif
}  // namespace

using SharedSave = EngineTest;

TEST_F(SharedSave, CopiesPlayingAtOnceEndWithTheSumOfTheirGold) {
    const unsigned seeds[] = {1, 2, 3, 4, 5, 6};
    std::map<unsigned, double> alone;
    for (unsigned seed : seeds) {
        const fs::path data = dir / ("alone" + std::to_string(seed));
        const RunResult r = RunProgram(QuickMatch(seed, data));
        ASSERT_EQ(r.status, 0) << r.err;
        alone[seed] = Gold(data);
        ASSERT_GT(alone[seed], 0) << "seed " << seed << " wins no game";
    }
    int held = 0;  // runs that found the file busy at some point
    for (int copies : {2, 3}) {
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE(::testing::Message() << copies << " copies, round " << round);
            const fs::path data = dir / ("shared" + std::to_string(copies) + "-" + std::to_string(round));
            std::vector<std::unique_ptr<ChildProcess>> games;
            double expected = 0;
            for (int c = 0; c < copies; ++c) {
                const unsigned seed = seeds[(round + c) % std::size(seeds)];
                expected += alone[seed];
                games.push_back(std::make_unique<ChildProcess>());
                ASSERT_TRUE(games.back()->Start(QuickMatch(seed, data)));
            }
            for (auto& g : games) {
                const std::string log = ChildProcess::ReadAll(g->err);
                held += log.find("another copy") != std::string::npos;
                EXPECT_EQ(g->Wait(), 0) << log;
                EXPECT_EQ(log.find("changes are lost"), std::string::npos) << log;
            }
            EXPECT_DOUBLE_EQ(Gold(data), expected);
        }
    }
    RecordProperty("runs_that_met_a_held_file", held);
}

TEST_F(SharedSave, APipeUnderTheStoresNameNeitherStallsTheStartNorIsOpened) {
    const fs::path data = dir / "data";
    fs::create_directories(data);
    ASSERT_EQ(mkfifo((data / "prefs.sqlite").c_str(), 0600), 0);
    ChildProcess game;
    ASSERT_TRUE(game.Start({COURTSIDE_GAME_BINARY, "--headless", "--frames", "30", "--data-dir", data.string()}));
    // A stalled start never ends by itself: give it far longer than a start takes, then stop it.
    bool ended = false;
    for (int i = 0; i < 300 && !ended; ++i) {
        int status = 0;
        ended = waitpid(game.pid, &status, WNOHANG) == game.pid;
        if (ended) {
            game.pid = -1;
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    ASSERT_TRUE(ended) << "the start stalled on the pipe";
    const std::string log = ChildProcess::ReadAll(game.err);
    EXPECT_NE(log.find("is not a regular file"), std::string::npos) << log;
    struct stat st {};
    ASSERT_EQ(::stat((data / "prefs.sqlite").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "left as it is";
}

// `courtside ... 2>&1 | head -1`: the console goes away after the first line.
TEST_F(SharedSave, AConsoleClosedUnderTheGameDoesNotEndTheRun) {
    ChildProcess game;
    std::vector<std::string> args = QuickMatch(1, dir / "data");
    args.push_back("--verbose");  // thousands of lines into the closed console
    ASSERT_TRUE(game.Start(args));
    char c;
    while (read(game.err, &c, 1) == 1 && c != '\n') {
    }
    close(game.err);
    game.err = -1;
    const std::string out = ChildProcess::ReadAll(game.out);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_NE(out.find("Final score"), std::string::npos) << "the run went on to its end: " << out;
    EXPECT_GT(Gold(dir / "data"), 0) << "and saved its gold";
}
