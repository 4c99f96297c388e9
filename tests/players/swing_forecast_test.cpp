// The swing cue's look-ahead, worked out in one pass a frame: the ring is full in exactly the frames
// in which a press strikes at other frame rates and late in a long session too (where the frame
// clock, a float sum, has coarse steps), with the ball met before or after its bounce; the path it
// judges from is the ball's own flight; and no frame steps that flight more than once over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "core/tennis_ball.h"
#include "platform/input/input.h"
#include "platform/time.h"
#include "players/player_figure.h"
#include "players/player_shots.h"
#include "players/stand_spot.h"
#include "services/match_recorder.h"
#include "tests/match_support.h"

namespace {
constexpr uint32_t kSeed = 7;

struct CueCase {
    const char* name;
    float dt;       // every frame's length
    float clockAt;  // the scene clock as the scene starts
    float figureZ;  // where the figure waits, in the ball's path (the machine's ball bounces at -4.1)
};

void PrintTo(const CueCase& c, std::ostream* os) { *os << c.name; }

int Frames(float seconds, float dt) { return static_cast<int>(std::ceil(seconds / dt)); }
}  // namespace

class ForecastTest : public MatchTest {
protected:
    void TearDown() override {
        Input::Reset();
        MatchTest::TearDown();
    }
    // Training from the seed, run to the frame after the machine's first stroke, the figure put
    // in the ball's path; false if the machine never served.
    static bool StartTraining(const CueCase& c) {
        LoadTraining(kSeed);
        Time::timeSinceLevelLoad = c.clockAt;
        const int machine = MatchRecorder::HitCount("machine");
        for (int i = 0; i < 2000 && MatchRecorder::HitCount("machine") == machine; ++i) Engine::Get().Frame(c.dt);
        if (MatchRecorder::HitCount("machine") == machine) return false;
        const Vector3 at = GameModel::PlayerTransform->position();
        GameModel::PlayerTransform->SetPosition({0.0f, at.y, c.figureZ});
        return true;
    }
};

class SwingCueAcross : public ForecastTest, public ::testing::WithParamInterface<CueCase> {};

TEST_P(SwingCueAcross, IsFullInExactlyTheFramesInWhichAPressStrikes) {
    const CueCase& c = GetParam();
    ASSERT_TRUE(StartTraining(c)) << "the machine never served";
    PlayerShots* attack = GameModel::Player->PlayerAttack;
    std::vector<bool> cue;
    std::vector<PlayerShots::SwingWindow> seen;
    for (int i = 0; i < Frames(2.5f, c.dt); ++i) {
        Engine::Get().Frame(c.dt);
        cue.push_back(attack->swingMoment());
        seen.push_back(attack->swingWindow());
    }
    const auto first = std::find(cue.begin(), cue.end(), true);
    ASSERT_NE(first, cue.end()) << "the ball comes at the figure: there is a moment to swing";
    const int opens = static_cast<int>(first - cue.begin());
    const int closes = static_cast<int>(std::find(first, cue.end(), false) - cue.begin()) - 1;
    ASSERT_GT(closes - opens, 2);
    ASSERT_EQ(std::find(cue.begin() + closes + 1, cue.end(), true), cue.end()) << "one span a ball";
    // Every span seen coming is the span that came.
    for (size_t i = 0; i < seen.size(); ++i) {
        if (!seen[i].ahead) continue;
        EXPECT_EQ(static_cast<int>(i) + seen[i].opensIn, std::max(opens, static_cast<int>(i))) << "frame " << i;
        EXPECT_EQ(static_cast<int>(i) + seen[i].closesIn, closes) << "frame " << i;
    }
    // The same ball again with a press in one frame each time, on both sides of the span.
    const int margin = Frames(0.2f, c.dt);
    for (int k = std::max(0, opens - margin); k <= std::min(static_cast<int>(cue.size()) - 1, closes + margin); ++k) {
        ASSERT_TRUE(StartTraining(c));
        attack = GameModel::Player->PlayerAttack;
        for (int i = 0; i < k; ++i) Engine::Get().Frame(c.dt);
        const int hits = MatchRecorder::HitCount("player");
        Input::SetKey(KeyCode::X, true);
        Engine::Get().Frame(c.dt);
        Input::SetKey(KeyCode::X, false);
        ASSERT_EQ(attack->swingMoment(), cue[static_cast<size_t>(k)]) << "the same run, frame " << k;
        for (int i = 0; i < Frames(1.5f, c.dt); ++i) Engine::Get().Frame(c.dt);
        EXPECT_EQ(MatchRecorder::HitCount("player") > hits, cue[static_cast<size_t>(k)]) << "a press in frame " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(SwingForecast, SwingCueAcross,
                         ::testing::Values(CueCase{"At144Hz", 1.0f / 144.0f, 0.0f, -7.9f},
                                           CueCase{"At30Hz", 1.0f / 30.0f, 0.0f, -7.9f},
                                           CueCase{"AnHourIn", 1.0f / 60.0f, 3600.0f, -7.9f},
                                           CueCase{"SixHoursInAt144Hz", 1.0f / 144.0f, 21600.0f, -7.9f},
                                           CueCase{"BeforeTheBounce", 1.0f / 60.0f, 0.0f, -3.0f},
                                           CueCase{"AcrossTheBounce", 1.0f / 60.0f, 0.0f, -5.0f}),
                         [](const ::testing::TestParamInfo<CueCase>& p) { return std::string(p.param.name); });

using SwingForecastTest = ForecastTest;

TEST_F(SwingForecastTest, ThePathJudgedIsTheBallsOwnFlightAlongItsChain) {
    const CueCase c{"", 1.0f / 60.0f, 0.0f, -7.9f};
    ASSERT_TRUE(StartTraining(c));
    // Out of the ball's way: nothing strikes it.
    const Vector3 at = GameModel::PlayerTransform->position();
    GameModel::PlayerTransform->SetPosition({6.0f, at.y, -12.0f});
    const TennisBall* ball = TennisBall::Instance;
    TennisBall::Forecast flight(*ball, c.dt);
    EXPECT_EQ(flight.position(), ball->transform()->position());
    int frames = 0;
    for (; ball->action() == &TennisBall::ActionFlyAlongTrajectory && frames < 600; ++frames) {
        const Vector3 predicted = flight.Step();
        Engine::Get().Frame(c.dt);
        if (ball->action() != &TennisBall::ActionFlyAlongTrajectory) break;
        ASSERT_EQ(predicted, ball->transform()->position()) << "frame " << frames;
    }
    EXPECT_GT(frames, 40) << "followed over the bounce to the chain's end";
    EXPECT_LT(frames, 600);
}

TEST_F(SwingForecastTest, NoFrameStepsTheFlightAheadMoreThanOnce) {
    const CueCase c{"", 1.0f / 60.0f, 0.0f, -7.9f};
    ASSERT_TRUE(StartTraining(c));
    // The cue's look-ahead (a second, then two to follow a span, then the longest delay) and the
    // stand spot's path, once each: a frame that judged each frame ahead from a fresh prediction
    // would take thousands.
    const long long once = Frames(1.0f, c.dt) + Frames(2.0f, c.dt) + Frames(1.5f, c.dt) + StandSpot::kPathFrames;
    long long most = 0, all = 0;
    for (int i = 0; i < Frames(2.5f, c.dt); ++i) {
        const long long before = TennisBall::predictionSteps;
        Engine::Get().Frame(c.dt);
        most = std::max(most, TennisBall::predictionSteps - before);
        all += TennisBall::predictionSteps - before;
    }
    EXPECT_GT(all, 0) << "the ball was seen coming";
    EXPECT_LE(most, once);
}
