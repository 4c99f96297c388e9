// Whole launches of the game, headless: without --seed each launch draws a sequence of its own
// and names its seed in the log, and that seed, or any --seed, repeats a run byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "tests/file_support.h"
#include "tests/test_support.h"

class LaunchSeed : public EngineTest {
protected:
    struct Run {
        std::string events, log;
    };
    // One autoplayed quick match in a process of its own.
    Run Launch(const std::string& name, const std::string& extra) {
        const auto events = dir / (name + ".jsonl"), log = dir / (name + ".log");
        const std::string cmd = std::string(COURTSIDE_GAME_BINARY) + " --headless --autoplay --mode quick " + extra +
                                " --events '" + events.string() + "' --log '" + log.string() + "' > /dev/null 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        return {Slurp(events), Slurp(log)};
    }
    static std::string SeedOf(const Run& r) {
        std::smatch m;
        return std::regex_search(r.log, m, std::regex("Random seed ([0-9]+)")) ? m[1].str() : std::string();
    }
};

TEST_F(LaunchSeed, UnseededLaunchesDrawAfreshAndTheLoggedSeedRepeatsEach) {
    const Run a = Launch("a", ""), b = Launch("b", "");
    ASSERT_FALSE(a.events.empty());
    ASSERT_FALSE(SeedOf(a).empty()) << a.log;
    EXPECT_NE(SeedOf(a), SeedOf(b));
    EXPECT_NE(a.events, b.events) << "two fresh launches played the same match";
    const Run again = Launch("again", "--seed " + SeedOf(a));
    EXPECT_EQ(again.events, a.events);
    EXPECT_EQ(SeedOf(again), SeedOf(a));
    // A headless run times no frames, so it never tests the frame rate.
    EXPECT_EQ(a.log.find("Frame-rate test"), std::string::npos);
}

TEST_F(LaunchSeed, AGivenSeedRepeatsByteForByte) {
    const Run a = Launch("three", "--seed 3"), b = Launch("three-again", "--seed 3");
    ASSERT_FALSE(a.events.empty());
    EXPECT_EQ(a.events, b.events);
    EXPECT_NE(a.log.find("Random seed 3\n"), std::string::npos);
}

// The match scene opened without a mode's set-up (no menu, no --mode) plays from the launch's
// seed too: two seeds, two matches; one seed, one match.
TEST_F(LaunchSeed, TheMatchSceneOpenedDirectlyPlaysFromTheLaunchSeed) {
    auto play = [&](const std::string& name, int seed) {
        const auto events = dir / (name + ".jsonl");
        const std::string cmd = std::string(COURTSIDE_GAME_BINARY) + " --headless --autoplay --scene GameTennis --seed " +
                                std::to_string(seed) + " --events '" + events.string() + "' > /dev/null 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        return Slurp(events);
    };
    const std::string one = play("one", 1), two = play("two", 2), oneAgain = play("one-again", 1);
    ASSERT_NE(one.find("\"type\":\"match_over\""), std::string::npos);
    EXPECT_NE(one, two);
    EXPECT_EQ(one, oneAgain);
}
