// The serve as the match scene plays it: one ball is seen at every moment of a point (the held
// ball, then the toss's stand-in, then the struck ball), and the real ball takes over from the
// stand-in where the overhead swing's racket meets it.
#include <gtest/gtest.h>

#include "core/tennis_ball_serve_container.h"
#include "platform/engine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene.h"
#include "players/tennis_opponent_ai.h"
#include "tests/players/player_test_support.h"

namespace {
// Every ball drawn in the scene now: the real one, the serve's stand-in, any other.
int DrawnBalls() {
    int n = 0;
    Engine::Get().scene()->ForEachComponent([&](Component* c) {
        auto* r = dynamic_cast<MeshRenderer*>(c);
        if (r && !r->destroyed() && r->enabled() && r->gameObject()->activeInHierarchy() &&
            r->gameObject()->name == "BallMesh")
            ++n;
    });
    return n;
}

Vector3 Drawn(TennisBall* ball) { return ball->_renderer->transform()->position(); }
}  // namespace

class ServeToss : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        StepSeconds(2.5f);  // past the opening move; the player holds the ball
        container = TennisBallServeContainer::Instance;
        ASSERT_NE(container, nullptr);
    }
    // Steps frame by frame, counting drawn balls each frame; remembers the stand-in's last place
    // and where the real ball was drawn in the frame it took over.
    void Watch(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Vector3 toss;
            const bool tossing = container->TossPosition(toss);
            Step(1);
            EXPECT_EQ(DrawnBalls(), 1) << "frame " << i << ", state " << ToString(GameModel::TennisGameState);
            Vector3 now;
            if (tossing && !container->TossPosition(now) && !struck) {
                struck = true;
                lastToss = toss;
                takeOver = Drawn(ball);
                if (racket) racketAtTakeOver = racket->position();
            }
            sawToss = sawToss || tossing;
        }
    }
    TennisBallServeContainer* container = nullptr;
    Transform* racket = nullptr;  // the server's racket head, if the test watches it
    bool sawToss = false, struck = false;
    Vector3 lastToss{0}, takeOver{0}, racketAtTakeOver{0};
};

TEST_F(ServeToss, OneBallIsSeenThroughAPointThePlayerServesAndIntoTheNext) {
    ASSERT_EQ(DrawnBalls(), 1);
    attack->SliceAttack();
    Watch(1.0f);
    EXPECT_TRUE(sawToss);
    ASSERT_TRUE(struck);
    EXPECT_EQ(GameModel::TennisGameState, TennisGameState::BallFlyToOpponent);
    // The opponent's return, the point's end and the next serve set-up, 2 s after it.
    Watch(7.0f);
    EXPECT_GE(score().PointsPlayer1 + score().PointsPlayer2, 1);
}

TEST_F(ServeToss, OneBallIsSeenThroughAnOpponentsServe) {
    racket = TennisOpponentAI::Instance->RacketHead;
    ASSERT_NE(racket, nullptr);
    // The player wins the first game; the second is the opponent's to serve.
    Points(true, 4);
    ASSERT_EQ(GameModel::TennisGameState, TennisGameState::OpponentServe);
    Watch(2.5f);  // the serve comes 0.8 to 1.8 s after it is asked for
    EXPECT_TRUE(sawToss);
    ASSERT_TRUE(struck);
    // Struck at the top of its toss: the real ball comes in where the stand-in was, overhead.
    EXPECT_LT(Vec3::Distance(takeOver, lastToss), 0.35f);
    EXPECT_GT(takeOver.y, 2.0f);
    EXPECT_LT(Vec3::Distance(takeOver, racketAtTakeOver), 0.5f) << "at the racket";
}

TEST_F(ServeToss, EveryServeIsTheOverheadSwingMetAtTheTopOfTheToss) {
    struct Case {
        const char* button;
        void (PlayerShots::*press)();
    };
    racket = player->RacketHead;
    for (Case c : {Case{"lob", &PlayerShots::LobAttack}, Case{"slice", &PlayerShots::SliceAttack},
                   Case{"volley", &PlayerShots::VolleyAttack}}) {
        SCOPED_TRACE(c.button);
        // The flow's own next serve: the last one's point is over and the ball is back in hand.
        for (int i = 0; i < 600 && GameModel::TennisGameState != TennisGameState::PlayerServe; ++i) Step(1);
        ASSERT_EQ(GameModel::TennisGameState, TennisGameState::PlayerServe);
        StepSeconds(0.5f);
        struck = false;
        (attack->*c.press)();
        Step(1);
        EXPECT_TRUE(anim->IsPlaying(FigureSettings::playerAttack01Animation)) << "the overhead serve";
        Watch(0.4f);
        ASSERT_TRUE(struck);
        EXPECT_LT(Vec3::Distance(takeOver, lastToss), 0.35f) << "no jump from the stand-in to the ball";
        EXPECT_GT(takeOver.y - Pos().y, 2.0f) << "above the head";
        EXPECT_LT(Vec3::Distance(takeOver, racketAtTakeOver), 0.4f) << "at the racket";
    }
}
