// The mark of where to stand: up as the other side strikes, wherever the figure is, at a place
// from which a press reaches the ball; gone once the player has struck it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/tennis_ball.h"
#include "platform/input/input.h"
#include "platform/random.h"
#include "players/player_figure.h"
#include "players/player_shots.h"
#include "players/stand_mark.h"
#include "services/match_recorder.h"
#include "tests/match_support.h"

namespace {
constexpr float kDt = 1.0f / 60.0f;
}  // namespace

class StandMarkTest : public MatchTest {
protected:
    void TearDown() override {
        Input::Reset();
        MatchTest::TearDown();
    }
    // Training from a seed, run to the frame after the machine's stroke, the figure put `side`
    // metres to the right of the middle of its baseline as the ball leaves.
    void StartTraining(uint32_t seed, float side) {
        LoadTraining(seed);
        const int machine = MatchRecorder::HitCount("machine");
        int frame = 0;
        while (MatchRecorder::HitCount("machine") == machine && frame < 600) {
            if (GameModel::PlayerTransform) {
                const Vector3 at = GameModel::PlayerTransform->position();
                GameModel::PlayerTransform->SetPosition({side, at.y, -12.0f});
            }
            Engine::Get().Frame(kDt);
            ++frame;
        }
        ASSERT_LT(frame, 600) << "the machine never served";
        Engine::Get().Frame(kDt);
        mark = StandMark::Instance;
        attack = GameModel::Player->PlayerAttack;
        ASSERT_NE(mark, nullptr);
    }
    StandMark* mark = nullptr;
    PlayerShots* attack = nullptr;
};

TEST_F(StandMarkTest, ShowsAsTheBallLeavesWhereverTheFigureIsAndAPressFromThereReaches) {
    for (float side : {0.0f, 4.0f, -4.5f}) {
        SCOPED_TRACE(side);
        StartTraining(11, side);
        ASSERT_TRUE(mark->shown()) << "up from the stroke on";
        ASSERT_TRUE(mark->_picture->activeSelf());
        const Vector3 spot = mark->spot();
        EXPECT_NEAR(mark->transform()->position().x, spot.x, 1e-4f);
        // The machine plays to the middle: the mark is there, not where the figure stands.
        EXPECT_LT(std::fabs(spot.x), 2.0f);
        // Standing on the mark, the ring closes on a span; a press in its middle strikes.
        const Vector3 at = GameModel::PlayerTransform->position();
        GameModel::PlayerTransform->SetPosition({spot.x, at.y, spot.z});
        int frames = 0;
        while (!(attack->swingWindow().ahead && attack->swingWindow().opensIn == 0) && frames < 120) {
            Engine::Get().Frame(kDt);
            ++frames;
        }
        ASSERT_LT(frames, 120) << "no span to press in from the mark";
        const int span = attack->swingWindow().closesIn;
        EXPECT_GT(span, 15) << "a quarter second at least to press in";
        for (int i = 0; i < span / 2; ++i) Engine::Get().Frame(kDt);
        const int hits = MatchRecorder::HitCount("player");
        attack->SliceAttack();
        for (int i = 0; i < 60 && MatchRecorder::HitCount("player") == hits; ++i) Engine::Get().Frame(kDt);
        EXPECT_GT(MatchRecorder::HitCount("player"), hits);
        EXPECT_FALSE(mark->shown()) << "gone once struck";
    }
}
