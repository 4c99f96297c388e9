// The registries after a reset hold exactly what the game registered at start-up: a scene or a
// template put over a shipped one, or beside it, ends with the reset.
#include <gtest/gtest.h>

#include "core/game_model.h"
#include "platform/game_object.h"
#include "platform/resources.h"
#include "players/tennis_opponent_ai.h"
#include "tests/test_support.h"

TEST_F(EngineTest, ResetPutsBackTheShippedScenesAndTemplatesAndForgetsTheRest) {
    // A stand-in over the match that captures a local, the way a case might write one.
    int standInBuilds = 0;
    Engine::Get().RegisterScene("GameTennis", [&standInBuilds] { ++standInBuilds; });
    Engine::Get().RegisterScene("Test_Extra", [] {});
    Resources::Register("TennisGame/Opponent", [] { return GameObject::Create("Test_StandIn"); });
    Resources::Register("Test/Extra", [] { return GameObject::Create("Test_Extra"); });
    ASSERT_TRUE(Engine::Get().LoadSceneNow("GameTennis"));
    ASSERT_EQ(standInBuilds, 1);

    Engine::Get().Reset();
    EXPECT_FALSE(Engine::Get().HasScene("Test_Extra"));
    EXPECT_FALSE(Resources::Has("Test/Extra"));
    EXPECT_TRUE(Engine::Get().IsShippedScene("GameTennis"));

    // The real match builds, and its set-up makes the opponent from the real template.
    ASSERT_TRUE(Engine::Get().LoadSceneNow("GameTennis"));
    StepSeconds(0.3f);
    EXPECT_EQ(standInBuilds, 1);
    ASSERT_NE(GameModel::GameManager, nullptr);
    ASSERT_NE(TennisOpponentAI::Instance, nullptr);
    EXPECT_NE(TennisOpponentAI::Instance->gameObject()->name, "Test_StandIn");
}
