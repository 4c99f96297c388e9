// The companion bird: made by the match set-up only when the setting is on, set up with its
// clips, flying after the player's figure, hovering near it, and grounded on the way to the map.
#include <gtest/gtest.h>

#include "content/figures/figures.h"
#include "core/game_model.h"
#include "platform/animation/animation.h"
#include "platform/game_factory.h"
#include "platform/physics/box_collider.h"
#include "players/cs_pet.h"
#include "players/cs_pet_ai.h"
#include "players/cs_player.h"
#include "players/cs_player_movement.h"
#include "players/cs_setting.h"
#include "tests/match_support.h"

namespace {
// Where the bird heads for from a figure at the origin facing +z: one ahead, then (-1, 1.5, -1).
const Vector3 kTargetFacingZ{-1.0f, 1.5f, 0.0f};

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

class PetInMatch : public MatchTest {};

TEST_F(PetInMatch, TheMatchSetUpMakesASetUpBirdAtItsSpawnPoint) {
    Engine::Get().LoadSceneNow("GameTennis");
    GameObject* spawn = GameObject::Find("PetSpawnPoint");
    ASSERT_NE(spawn, nullptr);
    Step(1, 0.0f);  // the flow starts and asks for Init in 0.2 s
    Step(1, 0.2f);  // Init runs in this frame's invocation pass, after its physics step
    GameObject* pet = GameObject::Find("Pet");
    ASSERT_NE(pet, nullptr);
    ExpectNear(pet->transform()->position(), spawn->transform()->position());
    Vector3 e = pet->transform()->eulerAngles();
    ExpectNear(e, Vector3(0));

    auto* setUp = pet->GetComponent<csPet>();
    ASSERT_NE(setUp, nullptr);
    EXPECT_EQ(setUp->_petAI, pet->GetComponent<csPetAI>());
    EXPECT_TRUE(pet->GetComponent<BoxCollider>()->isTrigger);
    Animation* anim = setUp->_animation;
    ASSERT_NE(anim, nullptr);
    EXPECT_FALSE(anim->playAutomatically);
    EXPECT_EQ(anim->GetClipCount(), 2);
    EXPECT_EQ(anim->GetState(csSetting::petStand01Animation)->wrapMode, WrapMode::Loop);
    EXPECT_EQ(anim->GetState(csSetting::petAttack01Animation)->wrapMode, WrapMode::Once);
    StepSeconds(0.5f);
    EXPECT_TRUE(anim->IsPlaying(csSetting::petStand01Animation));
}

TEST_F(PetInMatch, WithTheSettingOffNoBirdIsMadeAndTheMatchSetsUpAsUsual) {
    GameModel::SetBirdEnabled(false);
    StartMatch(TennisGameMode::QuickMatch, 1, 4);
    EXPECT_EQ(GameObject::Find("Pet"), nullptr);
    EXPECT_NE(GameModel::Player, nullptr);
    EXPECT_NE(GameObject::Find("Opponent"), nullptr);
    EXPECT_EQ(GameModel::TennisGameState, TennisGameState::PlayerServe);
}

// A figure and a bird alone in a scene with the settings object, the figure standing still
// at the origin unless a test moves it.
class PetFollow : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterContent();
        LoadScene("Birdcage", [] { BuildPlayerSceneObjects(); });
        GameObject* figureObj = GameFactory::Create("Player", {0, 0, 0});
        player = figureObj->GetComponent<csPlayer>();
        GameObject* petObj = GameFactory::Create("Pet", {0, 0, 0});
        pet = petObj->GetComponent<csPet>();
        ai = petObj->GetComponent<csPetAI>();
        Step(1, 0.0f);
        ASSERT_TRUE(player && pet && ai);
        // Nothing but the test moves the figure.
        player->Movement->SetEnabled(false);
        figure()->SetPosition({0, 0, 0});
    }
    Transform* figure() { return player->transform(); }
    Transform* bird() { return ai->transform(); }
    float Gap() { return Vec3::Distance(bird()->position(), csPetAI::TargetPoint(figure()->position(), figure()->forward())); }

    csPlayer* player = nullptr;
    csPet* pet = nullptr;
    csPetAI* ai = nullptr;
};

TEST_F(PetFollow, OneStepFliesAtFiveUnitsASecondAndTurnsATenthOfTheWayBeyondTwoUnits) {
    struct Case {
        const char* what;
        float figureYaw;
        Vector3 birdAt;       // the bird's position before the step
        Vector3 expectedAt;   // after one 0.02 s step
        float expectedYaw;    // the bird's heading after it
    };
    const Case cases[] = {
        // Facing +z the point is (-1, 1.5, 0); three units short along x, the bird flies +x.
        {"far, point along +x", 0, kTargetFacingZ - Vector3(3, 0, 0), kTargetFacingZ - Vector3(2.9f, 0, 0), 9},
        {"far, point along -z", 0, kTargetFacingZ + Vector3(0, 0, 4), kTargetFacingZ + Vector3(0, 0, 3.9f), 18},
        {"just beyond reach", 0, kTargetFacingZ - Vector3(2.01f, 0, 0), kTargetFacingZ - Vector3(1.91f, 0, 0), 9},
        {"at reach: hovers", 0, kTargetFacingZ - Vector3(2, 0, 0), kTargetFacingZ - Vector3(2, 0, 0), 0},
        {"near: hovers", 0, kTargetFacingZ + Vector3(0.5f, 0.5f, 0), kTargetFacingZ + Vector3(0.5f, 0.5f, 0), 0},
        {"on the point: hovers", 0, kTargetFacingZ, kTargetFacingZ, 0},
        // Facing +x the point swings to (0, 1.5, -1): the old point is now 1.4 away, still hovering...
        {"turned, old point", 90, kTargetFacingZ, kTargetFacingZ, 0},
        // ...but three units short of the new one the bird follows it.
        {"turned, far", 90, {-3, 1.5f, -1}, {-2.9f, 1.5f, -1}, 9},
    };
    ai->SetEnabled(false);  // one step at a time, by hand
    Time::fixedDeltaTime = 0.02f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        figure()->SetEulerAngles({0, c.figureYaw, 0});
        bird()->SetPositionAndRotation(c.birdAt, Quat::identity);
        ai->FollowPlayer();
        ExpectNear(bird()->position(), c.expectedAt);
        // Turning toward -z from +z takes the 180 degrees one way or the other; only the size counts.
        EXPECT_NEAR(Quat::Angle(bird()->rotation(), Quat::identity), c.expectedYaw, 0.01f);
        if (c.expectedYaw == 9) {
            EXPECT_NEAR(bird()->eulerAngles().y, 9.0f, 0.01f);
        }
    }
}

TEST_F(PetFollow, AFigureRunningAtSixLeavesTheBirdBehindUntilItStops) {
    Time::fixedDeltaTime = 0.02f;
    bird()->SetPosition(csPetAI::TargetPoint(figure()->position(), figure()->forward()));
    // Three seconds along +z at the figure's default speed, one physics step a frame.
    for (int i = 0; i < 150; ++i) {
        figure()->Translate({0, 0, 6.0f * 0.02f});
        Step(1, 0.02f);
    }
    // The bird only starts once two units behind; from then the gap grows by one unit a second.
    EXPECT_GT(Gap(), 4.0f);
    EXPECT_LT(Gap(), 5.1f);
    // Standing still, it catches up and comes to rest within reach of its point.
    StepSeconds(2.0f, 0.02f);
    EXPECT_LE(Gap(), 2.0f);
    Vector3 rest = bird()->position();
    StepSeconds(1.0f, 0.02f);
    ExpectNear(bird()->position(), rest);
    EXPECT_TRUE(pet->_animation->IsPlaying(csSetting::petStand01Animation));
}

TEST_F(PetFollow, LeavingForTheMapStopsTheBird) {
    Animation* anim = pet->_animation;
    GameModel::OnStartLoadMapInvoke();
    EXPECT_FALSE(anim->enabled());
    EXPECT_FALSE(ai->enabled());
    EXPECT_FALSE(pet->enabled());
    // Once stopped the bird no longer listens; it stays in the scene.
    GameModel::OnStartLoadMapInvoke();
    Step(3, 0.02f);
    EXPECT_EQ(GameObject::Find("Pet"), ai->gameObject());
}

TEST_F(PetFollow, WithoutAFigureTheBirdStaysWhereItIs) {
    GameObject::Destroy(player->gameObject());
    Step(1, 0.0f);
    ASSERT_EQ(GameModel::Player, nullptr);
    bird()->SetPosition({5, 1, 5});
    StepSeconds(1.0f, 0.02f);
    ExpectNear(bird()->position(), {5, 1, 5});
    EXPECT_TRUE(ai->enabled());
}
