// The companion bird: made by the match set-up only when the setting is on, set up with its
// clips, flying after the player's figure, hovering near it, and grounded on the way to the map.
#include <gtest/gtest.h>

#include <algorithm>

#include "players/player_shots.h"

#include "content/figures/figures.h"
#include "core/game_model.h"
#include "platform/animation/animation.h"
#include "platform/game_factory.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "players/companion_bird.h"
#include "players/bird_flight.h"
#include "players/player_figure.h"
#include "players/player_movement.h"
#include "players/figure_settings.h"
#include "core/tennis_ball.h"
#include "core/tennis_court_visuals.h"
#include "tests/match_support.h"

namespace {
// Where the bird heads for from a figure at the origin facing +z, with no ball about (it keeps
// to the figure's left then): beside the left shoulder, above it and a little ahead.
const Vector3 kTargetFacingZ{-1.4f, 2.3f, 0.3f};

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

    auto* setUp = pet->GetComponent<CompanionBird>();
    ASSERT_NE(setUp, nullptr);
    EXPECT_EQ(setUp->_flight, pet->GetComponent<BirdFlight>());
    EXPECT_TRUE(pet->GetComponent<BoxCollider>()->isTrigger);
    Animation* anim = setUp->_animation;
    ASSERT_NE(anim, nullptr);
    EXPECT_FALSE(anim->playAutomatically);
    EXPECT_EQ(anim->GetClipCount(), 2);
    EXPECT_EQ(anim->GetState(FigureSettings::petStand01Animation)->wrapMode, WrapMode::Loop);
    EXPECT_EQ(anim->GetState(FigureSettings::petAttack01Animation)->wrapMode, WrapMode::Once);
    StepSeconds(0.5f);
    EXPECT_TRUE(anim->IsPlaying(FigureSettings::petStand01Animation));
}

TEST_F(PetInMatch, WithTheSettingOffNoBirdIsMadeAndTheMatchSetsUpAsUsual) {
    GameModel::SetBirdEnabled(false);
    StartMatch(TennisGameMode::QuickMatch, 1, 4);
    EXPECT_EQ(GameObject::Find("Pet"), nullptr);
    EXPECT_NE(GameModel::Player, nullptr);
    EXPECT_NE(GameObject::Find("Opponent"), nullptr);
    EXPECT_EQ(GameModel::TennisGameState, TennisGameState::PlayerServe);
}

// In the match the bird keeps beside the figure, over the shoulder away from the ball, and seen
// from the match camera it never covers the figure or the ball.
class PetBesideTheFigure : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        GameModel::SetBirdEnabled(true);
        StartMatch(TennisGameMode::QuickMatch, 1, 4);
        StepSeconds(2.5f);
        GameObject* pet = GameObject::Find("Pet");
        ASSERT_NE(pet, nullptr);
        bird = pet->transform();
        camera = Camera::main();
        ASSERT_NE(camera, nullptr);
    }
    Transform* figure() { return GameModel::PlayerTransform; }
    // How far the bird is to the figure's right, and how high above its feet.
    float Across() { return glm::dot(bird->position() - figure()->position(), figure()->right()); }
    float Above() { return bird->position().y - figure()->position().y; }
    // On screen: how far the bird's centre is from the figure's middle line (feet to head), less
    // the room both take up there, in pixels; negative where the bird covers the figure.
    float ScreenClearance() {
        auto px = [&](const Vector3& p) { return camera->WorldToScreenPoint(p, 1280, 720); };
        const Vector3 b = px(bird->position());
        const Vector3 feet = px(figure()->position()), head = px(figure()->position() + Vector3(0, 1.8f, 0));
        if (b.z > head.z) return 1e9f;  // farther than the figure: the figure covers the bird
        const Vector2 a(feet.x, feet.y), d(head.x - feet.x, head.y - feet.y), q(b.x, b.y);
        const float t = Mathf::Clamp01(glm::dot(q - a, d) / glm::dot(d, d));
        const float apart = glm::length(q - (a + d * t));
        // Half the figure's width (arms out) at its depth, the bird's half span at its own.
        const float figureHalf = (px(figure()->position() + figure()->right() * 0.3f).x - feet.x);
        const float birdHalf = std::fabs(px(bird->position() + camera->transform()->right() * 0.25f).x - b.x);
        return apart - std::fabs(figureHalf) - birdHalf;
    }
    Transform* bird = nullptr;
    Camera* camera = nullptr;
};

TEST_F(PetBesideTheFigure, AtTheServeItWaitsOverTheLeftShoulderClearOfTheFigure) {
    // The racket is in the right hand and the toss goes up on that side; the bird is on the left.
    EXPECT_LT(Across(), -0.6f);
    EXPECT_GT(Above(), 1.4f);
    EXPECT_GT(ScreenClearance(), 0.0f);
}

TEST_F(PetBesideTheFigure, ItGoesOverToTheRightOnlyWhileTheBallIsOutOnTheLeft) {
    struct Case {
        float ballAcross;
        bool birdOnTheRight;
    };
    // Between a tenth and six tenths to the left the bird stays on whichever side it is.
    const Case cases[] = {{1.5f, false}, {-0.4f, false}, {-1.5f, true}, {-0.4f, true}, {0.2f, false}};
    TennisBall* ball = TennisBall::Instance;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ballAcross);
        ball->Reset();
        ball->transform()->SetParent(TennisCourtVisuals::Instance->transform());
        ball->transform()->SetPosition(figure()->position() + figure()->right() * c.ballAcross + Vector3(0, 1, 3));
        StepSeconds(1.5f);
        EXPECT_EQ(Across() > 0.6f, c.birdOnTheRight) << Across();
        EXPECT_EQ(Across() < -0.6f, !c.birdOnTheRight) << Across();
        EXPECT_GT(Above(), 1.4f);
    }
}

TEST_F(PetBesideTheFigure, WhereverItIsItStepsOutOfTheCamerasWayToTheFigure) {
    // Put straight into the line of sight, at several depths and heights, and with the figure
    // running away from it: after a frame it no longer covers the figure.
    const Vector3 eye = camera->transform()->position();
    for (float share : {0.3f, 0.6f, 0.9f})
        for (float h : {0.4f, 1.0f, 1.7f}) {
            SCOPED_TRACE(::testing::Message() << share << " of the way, at height " << h);
            bird->SetPosition(Vec3::Lerp(eye, figure()->position() + Vector3(0, h, 0), share));
            Step(1);
            EXPECT_GT(ScreenClearance(), -1.0f);
        }
    Input::SetKey(KeyCode::UpArrow, true);
    for (int i = 0; i < 90; ++i) {
        Step(1);
        ASSERT_GT(ScreenClearance(), -1.0f) << "frame " << i;
    }
    Input::SetKey(KeyCode::UpArrow, false);
}

TEST_F(PetBesideTheFigure, EverySwingMissesTheBirdWithRoomToSpare) {
    // Each stroke on each side, the bird settled first; every frame of the swing the racket and
    // the racket hand keep clear of it.
    struct Case {
        const char* what;
        float ballAcross;
        void (PlayerShots::*press)();
    };
    const Case cases[] = {{"lob", 1.0f, &PlayerShots::LobAttack},        {"slice", 0.5f, &PlayerShots::SliceAttack},
                          {"volley", 1.0f, &PlayerShots::VolleyAttack},  {"backhand lob", -1.2f, &PlayerShots::LobAttack},
                          {"backhand slice", -1.0f, &PlayerShots::SliceAttack}};
    PlayerFigure* player = GameModel::Player;
    ASSERT_TRUE(player->RacketHead);
    Transform* hand = player->RacketHead->parent();
    TennisBall* ball = TennisBall::Instance;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ball->Reset();
        ball->transform()->SetParent(TennisCourtVisuals::Instance->transform());
        ball->transform()->SetPosition(figure()->position() + figure()->right() * c.ballAcross + Vector3(0, 1, 1.5f));
        GameModel::TennisGameState = TennisGameState::BallFlyToPlayer;
        GameModel::PlayerWasLastToServe = false;
        StepSeconds(1.5f);
        player->PlayerAttack->RangeAttackEnabled();
        (player->PlayerAttack->*c.press)();
        float nearest = 1e9f;
        for (int i = 0; i < 60; ++i) {
            Step(1);
            nearest = std::min({nearest, Vec3::Distance(bird->position(), player->RacketHead->position()),
                                Vec3::Distance(bird->position(), hand->position())});
        }
        EXPECT_GT(nearest, 0.5f);
    }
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
        player = figureObj->GetComponent<PlayerFigure>();
        GameObject* petObj = GameFactory::Create("Pet", {0, 0, 0});
        pet = petObj->GetComponent<CompanionBird>();
        ai = petObj->GetComponent<BirdFlight>();
        Step(1, 0.0f);
        ASSERT_TRUE(player && pet && ai);
        // Nothing but the test moves the figure.
        player->Movement->SetEnabled(false);
        figure()->SetPosition({0, 0, 0});
    }
    Transform* figure() { return player->transform(); }
    Transform* bird() { return ai->transform(); }
    Vector3 Target() { return BirdFlight::TargetPoint(figure()->position(), figure()->forward(), ai->side()); }
    float Gap() { return Vec3::Distance(bird()->position(), Target()); }

    PlayerFigure* player = nullptr;
    CompanionBird* pet = nullptr;
    BirdFlight* ai = nullptr;
};

TEST_F(PetFollow, OneStepFliesAtFiveUnitsASecondAndTurnsATenthOfTheWayBeyondItsReach) {
    struct Case {
        const char* what;
        float figureYaw;
        Vector3 birdAt;       // the bird's position before the step
        Vector3 expectedAt;   // after one 0.02 s step
        float expectedYaw;    // the bird's heading after it
    };
    // Facing +x the point swings round to the figure's new left: (0.3, 2.3, 1.4).
    const Vector3 turned{0.3f, 2.3f, 1.4f};
    const Case cases[] = {
        // Three units short along x, the bird flies +x.
        {"far, point along +x", 0, kTargetFacingZ - Vector3(3, 0, 0), kTargetFacingZ - Vector3(2.9f, 0, 0), 9},
        {"far, point along -z", 0, kTargetFacingZ + Vector3(0, 0, 4), kTargetFacingZ + Vector3(0, 0, 3.9f), 18},
        {"just beyond reach", 0, kTargetFacingZ - Vector3(0.31f, 0, 0), kTargetFacingZ - Vector3(0.21f, 0, 0), 9},
        {"just within reach: hovers", 0, kTargetFacingZ - Vector3(0.29f, 0, 0), kTargetFacingZ - Vector3(0.29f, 0, 0), 0},
        {"near: hovers", 0, kTargetFacingZ + Vector3(0.2f, 0.1f, 0), kTargetFacingZ + Vector3(0.2f, 0.1f, 0), 0},
        {"on the point: hovers", 0, kTargetFacingZ, kTargetFacingZ, 0},
        {"turned, on the new point", 90, turned, turned, 0},
        {"turned, far", 90, turned - Vector3(3, 0, 0), turned - Vector3(2.9f, 0, 0), 9},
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
    ai->FollowPlayer();  // picks its side
    bird()->SetPosition(Target());
    // Three seconds along +z at the figure's default speed, one physics step a frame.
    for (int i = 0; i < 150; ++i) {
        figure()->Translate({0, 0, 6.0f * 0.02f});
        Step(1, 0.02f);
    }
    // The bird only starts once out of reach; from then the gap grows by one unit a second.
    EXPECT_GT(Gap(), 2.8f);
    EXPECT_LT(Gap(), 3.7f);
    // Standing still, it catches up and comes to rest within reach of its point.
    StepSeconds(2.0f, 0.02f);
    EXPECT_LE(Gap(), BirdFlight::kHoverDistance);
    Vector3 rest = bird()->position();
    StepSeconds(1.0f, 0.02f);
    ExpectNear(bird()->position(), rest);
    EXPECT_TRUE(pet->_animation->IsPlaying(FigureSettings::petStand01Animation));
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
