#include <gtest/gtest.h>

#include "platform/render/mesh_renderer.h"
#include "players/arrow_bleep.h"
#include "players/tennis_opponent_ai.h"
#include "tests/match_support.h"

using ArrowBleepTest = EngineTest;

TEST_F(ArrowBleepTest, BlinksFiveTimesThenStaysHidden) {
    ArrowBleep* bleep = nullptr;
    GameObject* arrow = nullptr;
    LoadScene("Arrow", [&] {
        GameObject* o = GameObject::Create("ArrowBleep");
        bleep = o->AddComponent<ArrowBleep>();
        arrow = GameObject::Create("Arrow", o->transform());
        bleep->_arrow = arrow;
    });
    Step(1);
    EXPECT_FALSE(arrow->activeSelf());  // hidden at start
    bleep->PlayAnimation();
    // Sample between the flips: shown, hidden, shown, hidden, shown, then hidden for good.
    const float at[] = {0.15f, 0.45f, 0.75f, 1.05f, 1.35f, 1.65f, 2.5f};
    const bool shown[] = {true, false, true, false, true, false, false};
    float t = 0;
    const float dt = 0.01f;
    for (int i = 0; i < 7; ++i) {
        while (t + dt / 2 < at[i]) {
            Engine::Get().Frame(dt);
            t += dt;
        }
        EXPECT_EQ(arrow->activeSelf(), shown[i]) << "at " << at[i];
    }
    EXPECT_FALSE(bleep->IsInvoking(&ArrowBleep::UpdateAnimation));
}

class ArrowBleepInTheMatch : public MatchTest {};

// The match scene carries the arrow: hidden while the player serves, blinking over the
// opponent's head as its serve begins, hidden again before the serve is struck.
TEST_F(ArrowBleepInTheMatch, BlinksOverTheOpponentAsItsServeBegins) {
    StartMatch(TennisGameMode::QuickMatch, 1, 4);
    ArrowBleep* bleep = ArrowBleep::Instance;
    ASSERT_NE(bleep, nullptr);
    ASSERT_NE(bleep->_arrow, nullptr);
    ASSERT_NE(bleep->_arrow->GetComponent<MeshRenderer>(), nullptr);
    EXPECT_FALSE(bleep->_arrow->activeInHierarchy()) << "the player serves the first game";
    for (int i = 0; i < 3; ++i) {
        Point(true);
        StepSeconds(2.1f);
        EXPECT_FALSE(bleep->_arrow->activeInHierarchy()) << "still the player's serve";
    }
    Point(true);       // the game: the opponent serves the next one
    StepSeconds(2.1f);  // 0.1 s into its serve set-up
    ASSERT_EQ(GameModel::TennisGameState, TennisGameState::OpponentServe);
    EXPECT_TRUE(bleep->_arrow->activeInHierarchy());
    const Vector3 arrow = bleep->_arrow->transform()->position();
    const Vector3 opponent = TennisOpponentAI::Instance->transform()->position();
    EXPECT_NEAR(arrow.x, opponent.x, 1e-3f);
    EXPECT_NEAR(arrow.z, opponent.z, 1e-3f);
    EXPECT_GT(arrow.y - opponent.y, 2.2f) << "above the figure's head";
    StepSeconds(1.5f);
    EXPECT_FALSE(bleep->_arrow->activeInHierarchy());
}
