// The command line refuses nonsense with one line and exit code 2, an output that cannot be
// written is an error, and SIGTERM/SIGINT/SIGHUP end a run through its normal teardown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "tests/gl_context_required.h"

#include <chrono>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "app/command_line.h"
#include "tests/process_support.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace {
// ParseCommandLine takes its arguments in the layout main gets, so a program name goes in front:
// {"--seed", "1"} arrives with a count of 3. The insertion has to come before the pointers are
// gathered, since it moves the strings they point into. Those pointers last only until this
// function returns.
ParseResult Parse(std::vector<std::string> args, Options& o) {
    args.insert(args.begin(), "courtside");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), o);
}

// Counts newline characters, not stretches of text: "a" gives 0, "a\n" gives 1 and "a\nb" also 1.
// A count of one therefore asks for a message that ends its own line.
int Lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

// A windowed game for the length of a spawn: the offscreen driver, and no leak check in a
// sanitizer build, where the GL driver (Mesa) keeps allocations past its unloading.
class OffscreenWindowEnv {
public:
    // Changes the environment of the test process itself, which a spawned child inherits. The
    // object must be alive when the child is started and may go as soon as it runs.
    OffscreenWindowEnv() {
        const char* asan = std::getenv("ASAN_OPTIONS");
        // Keeps "not set" apart from "set to nothing", which the copied string alone cannot tell,
        // so that the destructor can put back exactly what was there. The value is copied because
        // the pointer from getenv may not outlive the setenv calls below.
        _hadAsan = asan != nullptr;
        _asan = asan ? asan : "";
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // The option is appended after a colon, the separator the sanitizers use: "verbosity=1"
        // becomes "verbosity=1:detect_leaks=0", and an unset or empty value becomes plain
        // "detect_leaks=0". Coming last, it overrides an earlier detect_leaks.
        setenv("ASAN_OPTIONS", (_asan + (_asan.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
    }
    ~OffscreenWindowEnv() {
        unsetenv("SDL_VIDEODRIVER");
        if (_hadAsan)
            setenv("ASAN_OPTIONS", _asan.c_str(), 1);
        else
            unsetenv("ASAN_OPTIONS");
    }

private:
    bool _hadAsan = false;
    std::string _asan;
};
}  // namespace

TEST(CommandLine, RefusesEveryValueOutsideItsOptionsRange) {
    // Many rows sit one step past a limit whose last good value is taken in
    // TakesEveryOptionAtTheEndsOfItsRange: seed 4294967296 against 4294967295, 1001 fps against
    // 1000, 100001 serves against 100000. Others are texts a lenient number parser would let
    // through, such as " 5", "3s", "0x10" and "+3", or options that are repeated or lack their
    // value.
    const std::vector<std::vector<std::string>> refused = {
        {"--frames", "1e30"}, {"--frames", "inf"}, {"--frames", "-1"}, {"--frames", "1.5"}, {"--frames", "1000000001"},
        {"--frames", " 5"}, {"--frames"},
        {"--seconds", "nan"}, {"--seconds", "inf"}, {"--seconds", ""}, {"--seconds", "1e30"}, {"--seconds", "-0.5"},
        {"--seconds", "0x10"}, {"--seconds", "3s"},
        {"--seed", "1.7"}, {"--seed", "1e30"}, {"--seed", "-1"}, {"--seed", "4294967296"}, {"--seed", "+3"},
        {"--seed", "99999999999999999999999"},
        {"--difficulty", "nan"}, {"--difficulty", "1.01"}, {"--difficulty", "-0.1"}, {"--difficulty", "inf"},
        {"--skill", "nan"}, {"--skill", "2"},
        {"--msaa", "1e10"}, {"--msaa", "17"}, {"--msaa", "4.0"},
        {"--fps", "1001"}, {"--fps", "-1"}, {"--fps", "60.5"}, {"--fps"},
        {"--serves", "1e10"}, {"--serves", "0"}, {"--serves", "100001"},
        {"--data-dir", ""}, {"--scene", ""}, {"--events", ""}, {"--log", ""}, {"--screenshot", ""},
        {"--scene", "--headless"}, {"--mode", "duel"}, {"--format", "five-sets"},
        {"--bot-style", "lazy"}, {"--bot-style"},
        {"--headless", "--screenshot", "shot.png"}, {"--fast"}, {"stray"},
        {"--seed", "1", "--seed", "2"}, {"--headless", "--headless"}, {"--data-dir", "a", "--data-dir", "b"},
    };
    for (const auto& args : refused) {
        // Fresh options for each row, so nothing an earlier row stored can count as a repeated
        // option or change the outcome of this one.
        Options o;
        const ParseResult r = Parse(args, o);
        std::string joined;
        // Quotes around each argument make an empty value or a leading space visible in a failure:
        // the row with " 5" prints as '--frames' ' 5'.
        for (const auto& a : args) joined += "'" + a + "' ";
        EXPECT_EQ(r.outcome, ParseOutcome::Error) << joined;
        EXPECT_FALSE(r.error.empty()) << joined;
        // The message itself must hold no line break. The one-line output checked in
        // TheGameSaysOneLineAndExitsWithTwo depends on it.
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << joined;
    }
}

// Headless, nobody presses anything: a run that only a player could end is refused at once,
// one that the bot's match, a frame count or a time ends is taken.
TEST(CommandLine, AHeadlessRunThatOnlyAPlayerCouldEndIsRefused) {
    // Each row lacks one half of what ends a run: autoplay without a match to play, or a match
    // without a bot to play it. The main menu stays refused even with autoplay, as nothing there
    // comes to an end.
    const std::vector<std::vector<std::string>> forever = {
        {"--headless"},
        {"--headless", "--autoplay"},
        {"--headless", "--scene", "MainMenu"},
        {"--headless", "--autoplay", "--scene", "MainMenu"},
        {"--headless", "--mode", "quick"},
        {"--headless", "--scene", "GameTennis"},
    };
    for (const auto& args : forever) {
        Options o;
        const ParseResult r = Parse(args, o);
        EXPECT_EQ(r.outcome, ParseOutcome::Error) << args.size();
        // A bare refusal is not enough: the message has to name the pair of options that gives a
        // headless run an end.
        EXPECT_NE(r.error.find("--autoplay --mode"), std::string::npos) << r.error;
    }
    // The row with zero frames shows that a limit of 0 counts as given, not as absent. The last
    // two rows are not headless, so they are taken without any limit.
    const std::vector<std::vector<std::string>> ending = {
        {"--headless", "--autoplay", "--mode", "quick"},
        {"--headless", "--autoplay", "--mode", "tournament"},
        {"--headless", "--autoplay", "--scene", "GameTennis"},
        {"--headless", "--frames", "30"},
        {"--headless", "--frames", "0"},
        {"--headless", "--scene", "MainMenu", "--seconds", "2"},
        {"--autoplay"},
        {},
    };
    for (const auto& args : ending) {
        Options o;
        const ParseResult r = Parse(args, o);
        EXPECT_EQ(r.outcome, ParseOutcome::Run) << r.error;
    }
}

TEST(CommandLine, TakesEveryOptionAtTheEndsOfItsRange) {
    Options o;
    // One command line carries valid values for many options, so it also shows that they do not
    // disturb each other. Seed, fps, serves and difficulty sit at their upper ends; frames, skill
    // and msaa at 0.
    const ParseResult r = Parse({"--seed", "4294967295", "--frames", "0", "--seconds", "1e6", "--difficulty", "1",
                                 "--skill", "0", "--msaa", "0", "--serves", "100000", "--mode", "training",
                                 "--format", "three-full-sets", "--data-dir", "d", "--autoplay", "--headless",
                                 "--fps", "1000", "--stats", "--bot-style", "still"},
                                o);
    // Stops here on a refusal, since the fields checked below say nothing about a line that was
    // not accepted.
    ASSERT_EQ(r.outcome, ParseOutcome::Run) << r.error;
    EXPECT_TRUE(o.seeded);
    // The largest 32-bit unsigned value. A detour through a signed int or a float would not bring
    // it back unchanged.
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.seconds, 1e6);
    EXPECT_EQ(o.difficulty, 1.0);
    EXPECT_EQ(o.skill, 0.0);
    EXPECT_EQ(o.msaa, 0);
    EXPECT_EQ(o.fps, 1000);
    EXPECT_TRUE(o.stats);
    EXPECT_EQ(o.serves, 100000);
    EXPECT_EQ(o.mode, "training");
    EXPECT_EQ(o.botStyle, "still");
    EXPECT_EQ(o.dataDir, "d");
    // Help wins over an ordinary run even when a valid option stands before it, hence an outcome
    // of its own instead of Run.
    Options h;
    EXPECT_EQ(Parse({"--frames", "3", "--help"}, h).outcome, ParseOutcome::Help);
}

using CommandLineRun = EngineTest;

TEST_F(CommandLineRun, TheGameSaysOneLineAndExitsWithTwo) {
    // The paths below "missing" name a folder that the test does not create. The 600-letter folder
    // name is longer than the 255 bytes common file systems allow, so it cannot be made. The scene
    // name holds a line break and an escape character, which would break the one-line and
    // control-character checks if it were echoed raw.
    const std::vector<std::vector<std::string>> cases = {
        {"--frames", "inf"}, {"--seconds", ""}, {"--seed", "1.7"}, {"--data-dir", ""},
        {"--events", (dir / "missing" / "e.jsonl").string()}, {"--log", (dir / "missing" / "log").string()},
        {"--screenshot", (dir / "missing" / "s.png").string()},
        // Refused before anything is written: no data folder, no store.
        {"--data-dir", (dir / "missing").string(), "--events", (dir / "missing" / "prefs.sqlite").string()},
        {"--data-dir", (dir / "missing").string(), "--log", (dir / "missing" / "prefs.sqlite-wal").string()},
        {"--data-dir", (dir / "missing").string(), "--mode", "tournament", "--difficulty", "0.3", "--scene", "X\n\x1b[31mGOLD"},
        {"--data-dir", (dir / "missing" / std::string(600, 'a')).string()},
        {"--seed", "1", "--seed", "2"},
    };
    // Each row is copied because the program's path is put in front of it. After that, args[1] is
    // the row's first option, which the failure messages name.
    for (auto args : cases) {
        args.insert(args.begin(), COURTSIDE_GAME_BINARY);
        const RunResult r = RunProgram(args);
        EXPECT_EQ(r.status, 2) << args[1] << ": " << r.err;
        EXPECT_EQ(Lines(r.err), 1) << args[1] << ": " << r.err;
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the text begins with the prefix: 0 if it does, npos otherwise.
        EXPECT_EQ(r.err.rfind("courtside: ", 0), 0u) << r.err;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << "control characters are shown escaped";
    }
    // Looked at once after all the runs, so a refused run that had created the folder on its way,
    // even for a data folder or a log, is caught here.
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST_F(CommandLineRun, AScreenshotThatCannotBeWrittenAtTheEndFailsTheRun) {
    // No frame is drawn in zero frames, so there is nothing to save.
    RunResult r;
    {
        OffscreenWindowEnv window;
        r = RunProgram({COURTSIDE_GAME_BINARY, "--frames", "0", "--data-dir", dir.string(), "--screenshot",
                        (dir / "shot.png").string()});
    }
    // Without a display or a suitable GL context the game stops before it gets to the screenshot,
    // and its exit code says nothing about saving. This must be asked before the status is
    // checked.
    if (r.err.find("no display could be opened") != std::string::npos ||
        r.err.find("OpenGL ES 3.0") != std::string::npos)
        return NoGlContext("no GL context here: " + r.err);
    // Code 1, not the 2 of a refused command line: the path is fine at the start, and the failure
    // shows only when the picture is due.
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("the screenshot could not be written"), std::string::npos) << r.err;
}

TEST_F(CommandLineRun, WithoutASoundCardTheConsoleHoldsOnlyTheGamesOwnLines) {
    // The suite plays on SDL's dummy audio; this run lets SDL look for a card the way a player's
    // does. Where ALSA finds none it would print its own "ALSA lib" lines unless quietened, and
    // the start-up opens the device on a thread of its own.
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // Copied before the variable is removed, because the pointer from getenv may not survive that.
    // Afterwards the pointer is only compared with null, to know whether there was a value to put
    // back.
    const std::string saved = driver ? driver : "";
    unsetenv("SDL_AUDIODRIVER");
    RunResult r;
    {
        OffscreenWindowEnv window;
        r = RunProgram({COURTSIDE_GAME_BINARY, "--mode", "quick", "--frames", "30", "--data-dir", dir.string()});
    }
    // Put back before the early return below, so the tests that follow in this process get their
    // audio driver again even when this one is cut short.
    if (driver) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    if (r.err.find("no display could be opened") != std::string::npos) return NoGlContext(r.err);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("ALSA lib"), std::string::npos) << r.err;
}

// One way of stopping the game: the signal to send, whether it runs in a window, and the name that
// labels the case in the test list.
struct SignalCase {
    const char* name;
    bool window;
    int signo;
};
// GoogleTest finds this by the argument's type and uses it to print the parameter. Without it a
// failure would show the raw bytes of the struct.
void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

class QuitSignal : public EngineTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(QuitSignal, EndsTheRunThroughItsTeardownWithWholeFlushedEventLines) {
    const SignalCase& c = GetParam();
    const fs::path events = dir / "events.jsonl";
    std::vector<std::string> args = {COURTSIDE_GAME_BINARY, "--autoplay", "--mode", "quick", "--format",
                                     "three-full-sets", "--seed", "3", "--data-dir", (dir / "data").string(), "--events",
                                     events.string()};
    if (!c.window) args.push_back("--headless");
    ChildProcess game;
    {
        // Empty for a headless case, so the environment stays untouched there. For a windowed one
        // it is filled just before the start and undone at the closing brace, when the child
        // already has its copy.
        std::optional<OffscreenWindowEnv> window;
        if (c.window) window.emplace();
        ASSERT_TRUE(game.Start(args));
    }
    // Wait for the first strokes: each must already be in the file, as whole lines.
    std::string mid;
    // Up to 3000 waits of 10 ms, about 30 seconds at the least, for four lines. The file is read
    // afresh each time; as long as it does not exist the text stays empty and the wait goes on.
    for (int i = 0; i < 3000 && std::count(mid.begin(), mid.end(), '\n') < 4; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(events);
        mid.assign(std::istreambuf_iterator<char>(in), {});
    }
    // Also guards the next line, as back() must not be called on an empty string.
    ASSERT_GE(std::count(mid.begin(), mid.end(), '\n'), 4) << "the match did not get going";
    EXPECT_EQ(mid.back(), '\n') << "a half-written line while the match runs";
    kill(game.pid, c.signo);
    // The output is read to its end before the wait. The other way round, a child stuck writing
    // into a full pipe would not exit and the wait would not return.
    const std::string log = ChildProcess::ReadAll(game.err);
    const int status = game.Wait();
    if (c.window && log.find("no display could be opened") != std::string::npos) return NoGlContext(log);
    // The shell's convention for a run ended by a signal: 143 for SIGTERM (15), 130 for SIGINT
    // (2), 129 for SIGHUP (1).
    EXPECT_EQ(status, 128 + c.signo) << log;
    std::ifstream in(events);
    const std::string all(std::istreambuf_iterator<char>(in), {});
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.back(), '\n');
    std::istringstream lines(all);
    // Each line is looked at by itself, since a final line break alone would not show a record cut
    // short further up: such a line lacks its closing brace.
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.front() == '{' && line.back() == '}') << line;
    // The teardown ran: the store was closed normally, so no journal is left beside it.
    EXPECT_TRUE(fs::exists(dir / "data" / "prefs.sqlite"));
    // SQLite removes the write-ahead file when the last connection closes in order, while a
    // process that simply dies leaves it behind.
    EXPECT_FALSE(fs::exists(dir / "data" / "prefs.sqlite-wal"));
}

// Each of the three signals is sent to a headless and to a windowed game. The case names become
// part of the test names, so they must differ and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Runs, QuitSignal,
                         ::testing::Values(SignalCase{"HeadlessTerm", false, SIGTERM}, SignalCase{"HeadlessInt", false, SIGINT},
                                           SignalCase{"HeadlessHup", false, SIGHUP}, SignalCase{"WindowTerm", true, SIGTERM},
                                           SignalCase{"WindowInt", true, SIGINT}, SignalCase{"WindowHup", true, SIGHUP}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CommandLineRun, ARunStoppedInATournamentsSecondMatchNamesNoWinnerForIt) {
    // Seed 1 decides the first match at 795 s of play; at 830 s the second has just begun.
    const RunResult r = RunProgram({COURTSIDE_GAME_BINARY, "--headless", "--autoplay", "--mode", "tournament", "--seed", "1",
                                    "--seconds", "830", "--data-dir", dir.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // Starting at -1, which is no possible score, and asking for two conversions below, keeps a
    // half-matched line from passing as a result. The last check then works both ways: 2-0 must
    // name a winner, while 1-0 or 0-0 must not.
    int a = -1, b = -1;
    const size_t at = r.out.find("Final score: sets ");
    ASSERT_NE(at, std::string::npos) << r.out;
    ASSERT_EQ(std::sscanf(r.out.c_str() + at, "Final score: sets %d-%d", &a, &b), 2) << r.out;
    // A tournament match is decided once a side has won two sets; a winner is named only then.
    EXPECT_EQ(r.out.find("won by") != std::string::npos, std::max(a, b) >= 2) << r.out;
}

TEST_F(CommandLineRun, ATrainingRunReportsItsSessionWhetherItEndsOrIsStoppedBeforeIt) {
    // Stopped after 40 s, a session of 20 balls is still under way: its balls so far, not the
    // last finished session's (there is none). Two balls make a session that ends.
    const RunResult stopped = RunProgram({COURTSIDE_GAME_BINARY, "--headless", "--autoplay", "--mode", "training", "--seed",
                                          "4", "--seconds", "40", "--data-dir", (dir / "a").string()});
    ASSERT_EQ(stopped.status, 0) << stopped.err;
    int decided = -1, of = -1, returned = -1, best = -1;
    const size_t at = stopped.out.find("Training: stopped after ");
    ASSERT_NE(at, std::string::npos) << stopped.out;
    // All four numbers must be converted, so a change in the wording of this line fails here and
    // does not slip by with stale values.
    ASSERT_EQ(std::sscanf(stopped.out.c_str() + at, "Training: stopped after %d of %d balls, returned %d, best run %d",
                          &decided, &of, &returned, &best), 4)
        << stopped.out;
    // No --serves is given here, so this is the length a session has by default.
    EXPECT_EQ(of, 20);
    EXPECT_GT(decided, 0) << "40 s of training decide some balls";
    EXPECT_LT(decided, 20);
    EXPECT_GE(returned, 0);
    EXPECT_LE(returned, decided);
    // With no ball returned the bound is min(0, 1) = 0, so a best run of 0 passes; with 7 returned
    // it is min(7, 1) = 1.
    EXPECT_GE(best, std::min(returned, 1)) << "a return is a run of at least one";

    const RunResult ended = RunProgram({COURTSIDE_GAME_BINARY, "--headless", "--autoplay", "--mode", "training", "--seed",
                                        "4", "--serves", "2", "--data-dir", (dir / "b").string()});
    ASSERT_EQ(ended.status, 0) << ended.err;
    // A session that reaches its end is reported in another wording, without "stopped after". No
    // time limit is given, so the two serves are what ends this run.
    const size_t end = ended.out.find("Training: returned ");
    ASSERT_NE(end, std::string::npos) << ended.out;
    ASSERT_EQ(std::sscanf(ended.out.c_str() + end, "Training: returned %d of %d balls", &returned, &of), 2) << ended.out;
    EXPECT_EQ(of, 2);
    EXPECT_LE(returned, 2);
}
