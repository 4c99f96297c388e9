// The game's balance, measured with the human-like bot: for each bot skill and opponent
// difficulty, a number of seeded one-short-set quick matches played headless, and the bot's
// match and point win rates and the mean strokes per point (serves included). Cells run in
// parallel processes; the same options give the same table.
//
//   build/courtside_balance [--matches N] [--jobs J]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "content/content.h"
#include "core/game_model.h"
#include "core/point_endings.h"
#include "frontend/match_setup.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "platform/audio/audio_system.h"
#include "players/autoplay_bot.h"
#include "services/match_recorder.h"

namespace {
// Rows and columns of the table: cell k pairs skill k / nD with difficulty k % nD, so the order
// here fixes the layout.
constexpr float kSkills[] = {0.2f, 0.5f, 0.8f};
constexpr float kDifficulties[] = {0.0f, 0.3f, 0.5f, 0.7f, 1.0f};

constexpr int kLongRally = 4;        // strokes, serve included, for the share of long points
constexpr int kStrokeBuckets = 64;   // points of more strokes count in the last
struct Cell {
    int matches = 0, matchesWon = 0, points = 0, pointsWon = 0, strokes = 0, unfinished = 0;
    int endings[2][kPointEndingKinds] = {};  // by whose ball ended the point: the player's, the opponent's
    int strokesPerPoint[kStrokeBuckets] = {};
};

// The middle of the points' stroke counts (the lower middle for an even count).
int MedianStrokes(const Cell& c) {
    int seen = 0;
    for (int n = 0; n < kStrokeBuckets; ++n)
        if ((seen += c.strokesPerPoint[n]) * 2 >= c.points && c.points > 0) return n;
    return 0;
}
int PointsOfAtLeast(const Cell& c, int strokes) {
    int n = 0;
    for (int k = strokes; k < kStrokeBuckets; ++k) n += c.strokesPerPoint[k];
    return n;
}

// A point counts as won if Player1Lost is false at the moment the score event fires, so that flag
// must be settled before the event.
struct PointCounter {
    int points = 0, won = 0;
    void OnPoint() {
        ++points;
        if (!GameModel::Player1Lost) ++won;
    }
};

// One match, headless, as `courtside --headless --autoplay --mode quick` plays it.
void PlayMatch(float skill, float difficulty, unsigned seed, Cell& cell) {
    Engine& e = Engine::Get();
    e.Reset();
    AutoplayBot::DefaultSkill = skill;
    GameModel::StartedFromGameScene = false;
    GameModel::SetDifficulty(difficulty);
    MatchSetup::SeededQuickMatch(QuickMatchType::OneShortSet, seed);
    PointCounter counter;
    GameModel::OnTennisScoreChanged.Subscribe(&counter, &PointCounter::OnPoint);
    const int over = MatchRecorder::MatchOverCount();
    const int strokes = MatchRecorder::HitCount("player") + MatchRecorder::HitCount("opponent");
    e.LoadSceneNow("GameTennis");
    // An hour of play at most; a one-short-set match takes five or six minutes.
    for (int i = 0; i < 60 * 3600 && MatchRecorder::MatchOverCount() == over; ++i) e.Frame(1.0f / 60.0f);
    GameModel::OnTennisScoreChanged.Unsubscribe(&counter);
    if (PointEndings::Instance)
        for (const PointRecord& point : PointEndings::Instance->points()) {
            ++cell.endings[point.endedByPlayersBall ? 0 : 1][static_cast<int>(point.ending)];
            ++cell.strokesPerPoint[std::min(point.strokes, kStrokeBuckets - 1)];
        }
    ++cell.matches;
    if (MatchRecorder::MatchOverCount() == over) {
        ++cell.unfinished;
    } else if (MatchRecorder::LastWinnerIsPlayer()) {
        ++cell.matchesWon;
    }
    cell.points += counter.points;
    cell.pointsWon += counter.won;
    cell.strokes += MatchRecorder::HitCount("player") + MatchRecorder::HitCount("opponent") - strokes;
    e.Reset();
}

// Runs in a forked child: the process-wide settings made here do not reach the parent or the other
// cells.
Cell PlayCell(float skill, float difficulty, int matches) {
    Log::SetEcho(false);
    PlayerPrefs::OpenInMemory();
    AudioSystem::Get().ForceSilent();
    Application::drawsFrames = false;  // as the headless game runs
    RegisterContent();
    AutoplayBot::Enabled = true;
    Cell cell;
    // Each cell plays the same seeds, 1 to matches, so cells differ only in skill and difficulty.
    for (int m = 0; m < matches; ++m) PlayMatch(skill, difficulty, static_cast<unsigned>(m + 1), cell);
    return cell;
}

// The first occurrence of the name wins, and a name with no value after it gives the fallback.
// Trailing characters are refused: "10x" stops strtol at the x, and the program exits with 2.
int IntOption(int argc, char** argv, const char* name, int fallback, int lo, int hi) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0) {
            char* end = nullptr;
            const long v = std::strtol(argv[i + 1], &end, 10);
            if (!end || *end || v < lo || v > hi) {
                std::fprintf(stderr, "courtside_balance: %s takes a whole number from %d to %d\n", name, lo, hi);
                std::exit(2);
            }
            return static_cast<int>(v);
        }
    return fallback;
}

// An empty whole gives "0 %" instead of dividing by zero; 37 of 80 is 46.25 and prints as "46 %".
std::string Percent(int part, int whole) {
    char b[16];
    std::snprintf(b, sizeof b, "%.0f %%", whole > 0 ? 100.0 * part / whole : 0.0);
    return b;
}
}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("Usage: courtside_balance [--matches N (default 100)] [--jobs J (default 8)]");
            return 0;
        }
    const int matches = IntOption(argc, argv, "--matches", 100, 1, 100000);
    const int jobs = IntOption(argc, argv, "--jobs", 8, 1, 64);
    const int nS = static_cast<int>(std::size(kSkills)), nD = static_cast<int>(std::size(kDifficulties));
    std::vector<Cell> cells(static_cast<size_t>(nS * nD));

    // One process per cell, `jobs` at a time: each plays its matches and writes its counts back.
    struct Running {
        pid_t pid;
        int fd, cell;
    };
    std::vector<Running> running;
    auto collect = [&](Running r) {
        Cell c;
        if (read(r.fd, &c, sizeof c) != static_cast<ssize_t>(sizeof c)) std::fprintf(stderr, "courtside_balance: cell %d failed\n", r.cell);
        close(r.fd);
        waitpid(r.pid, nullptr, 0);
        cells[static_cast<size_t>(r.cell)] = c;
    };
    for (int k = 0; k < nS * nD; ++k) {
        if (static_cast<int>(running.size()) >= jobs) {
            collect(running.front());
            running.erase(running.begin());
        }
        int fds[2];
        if (pipe(fds) != 0) return 1;
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            const Cell c = PlayCell(kSkills[k / nD], kDifficulties[k % nD], matches);
            const ssize_t written = write(fds[1], &c, sizeof c);
            _exit(written == static_cast<ssize_t>(sizeof c) ? 0 : 1);
        }
        close(fds[1]);
        running.push_back({pid, fds[0], k});
    }
    for (const Running& r : running) collect(r);

    std::printf("%d one-short-set quick matches per cell, seeds 1 to %d\n\n", matches, matches);
    std::printf("| skill | measure |");
    for (float d : kDifficulties) std::printf(" difficulty %.1f |", static_cast<double>(d));
    std::printf("\n|---|---|");
    for (int j = 0; j < nD; ++j) std::printf("---|");
    std::printf("\n");
    for (int i = 0; i < nS; ++i) {
        const auto row = [&](const char* what, auto value) {
            std::printf("| %.1f | %s |", static_cast<double>(kSkills[i]), what);
            for (int j = 0; j < nD; ++j) std::printf(" %s |", value(cells[static_cast<size_t>(i * nD + j)]).c_str());
            std::printf("\n");
        };
        row("matches won", [](const Cell& c) { return Percent(c.matchesWon, c.matches); });
        row("points won", [](const Cell& c) { return Percent(c.pointsWon, c.points); });
        row("strokes per point", [](const Cell& c) {
            char b[16];
            std::snprintf(b, sizeof b, "%.2f", c.points > 0 ? static_cast<double>(c.strokes) / c.points : 0.0);
            return std::string(b);
        });
        row("median strokes", [](const Cell& c) { return std::to_string(MedianStrokes(c)); });
    }

    // How points end, at the middle difficulty: the share of all points ended each way by the
    // player's ball and by the opponent's (a court invasion is the player's).
    const int mid = static_cast<int>(std::find(std::begin(kDifficulties), std::end(kDifficulties), 0.5f) - std::begin(kDifficulties));
    std::printf("\nHow points end at difficulty 0.5: share of points, the player's ball / the opponent's\n\n| skill |");
    for (int k = 0; k < kPointEndingKinds; ++k) std::printf(" %s |", ToString(static_cast<PointEnding>(k)));
    std::printf(" median strokes | %d strokes or more |\n|---|", kLongRally);
    for (int k = 0; k < kPointEndingKinds + 2; ++k) std::printf("---|");
    std::printf("\n");
    for (int i = 0; i < nS; ++i) {
        const Cell& c = cells[static_cast<size_t>(i * nD + mid)];
        std::printf("| %.1f |", static_cast<double>(kSkills[i]));
        for (int k = 0; k < kPointEndingKinds; ++k)
            std::printf(" %s / %s |", Percent(c.endings[0][k], c.points).c_str(), Percent(c.endings[1][k], c.points).c_str());
        std::printf(" %d | %s |\n", MedianStrokes(c), Percent(PointsOfAtLeast(c, kLongRally), c.points).c_str());
    }
    int unfinished = 0;
    for (const Cell& c : cells) unfinished += c.unfinished;
    if (unfinished) std::printf("\n%d matches did not finish within an hour of play\n", unfinished);
    return 0;
}
