/*
 * Tests the player's strokes from the press of a button to the ball leaving the racket. A press is
 * accepted or refused, starts a swing and schedules DelayedHit; that call judges where the ball
 * is, then strikes it along an aimed trajectory copy or leaves it alone. Some tests step through
 * the whole path, and others call DelayedHit directly to judge a position without the wait. A
 * stroke changes the game state, the last-to-serve flag and the lit buttons, so cases put these
 * back and cancel pending calls before the next one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/ball_trajectory.h"
#include "match/match_flow.h"
#include "customization/character_customization_visuals.h"
#include "platform/random.h"
#include "platform/ui/text.h"
#include "platform/render/renderer.h"
#include "players/target_reticle.h"
#include "players/tennis_opponent_ai.h"
#include "tests/players/player_test_support.h"
#include "ui/game_ui.h"

class PlayerShotsRules : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        StepSeconds(0.3f);  // past the start's Refresh: the buttons are lit
        figure()->SetPosition({0, 0, -10});
        figure()->SetEulerAngles({0, 0, 0});
        PhysicsSteps(1);
        // The two counters tell a press that was accepted (attacks) from a swing that counted as
        // made (serves), whether or not the ball was struck.
        GameModel::OnPlayerAttack.Subscribe(this, [this] { ++attacks; });
        GameModel::OnPlayerServe.Subscribe(this, [this] { ++serves; });
    }
    void TearDown() override {
        // The handlers capture this fixture, so they have to be gone before it is destroyed.
        GameModel::OnPlayerAttack.Unsubscribe(this);
        GameModel::OnPlayerServe.Unsubscribe(this);
        PlayerTest::TearDown();
    }
    // A rally ball at rest, `ahead` in front of the figure and `side` to its right.
    void RallyBall(float ahead, float side = 0.0f, float height = 0.0f) {
        GameModel::TennisGameState = TennisGameState::BallFlyToPlayer;
        // A hit sets this flag, so it is cleared here to make the next ball count as the
        // opponent's.
        GameModel::PlayerWasLastToServe = false;
        PutBall(Pos() + Vector3(side, height, ahead));
    }
    bool Struck() { return ball->action() == &TennisBall::ActionFlyAlongTrajectory; }
    // Needs a stroke to have been made, as the trajectory pointer is followed unchecked.
    float Heading() { return attack->_currentTrajectory->transform()->eulerAngles().y; }
    // The heading from the trajectory copy toward a point, as the aim turns it.
    float HeadingTo(const Vector3& target) {
        // Measured from the copy and not from the figure, because a return starts to one side of
        // him and the angle differs from there. atan2(x, z) is 0 along +z and 90 along +x;
        // wrapping turns -10 into 350 to match the yaw the transform reports.
        Vector3 d = target - attack->_currentTrajectory->transform()->position();
        return Mathf::Repeat360(std::atan2(d.x, d.z) * Mathf::Rad2Deg);
    }
    enum class Command { Lob, Slice, Volley };
    void Shoot(Command c) {
        switch (c) {
            case Command::Lob: attack->LobAttack(); break;
            case Command::Slice: attack->SliceAttack(); break;
            case Command::Volley: attack->VolleyAttack(); break;
        }
    }
    int attacks = 0, serves = 0;
};

TEST_F(PlayerShotsRules, TheHitIsJudgedAfterADelayByTheBallsDistanceAndAfterAFixedOneOnTheServe) {
    struct Case {
        float distance;
        bool serve;
        float delay;
    };
    // In a rally each unit of distance adds 0.05 s, so 10 units wait 0.5 s and 2 units 0.1 s. The
    // serve waits 0.3 s whatever the distance.
    const Case cases[] = {{10.0f, false, 0.5f}, {2.0f, false, 0.1f}, {6.0f, false, 0.3f}, {0.0f, true, 0.3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        if (c.serve) {
            GameModel::TennisGameState = TennisGameState::PlayerServe;
        } else {
            RallyBall(c.distance);
        }
        // A press on dark buttons is refused, so they are lit before each one.
        attack->RangeAttackEnabled();
        attack->LobAttack();
        // The pending call is looked for 0.01 s before its time and again 0.01 s after it.
        StepSeconds(c.delay - 0.01f, 0.01f);
        EXPECT_TRUE(attack->IsInvoking(&PlayerShots::DelayedHit));
        StepSeconds(0.02f, 0.01f);
        EXPECT_FALSE(attack->IsInvoking(&PlayerShots::DelayedHit));
        attack->CancelInvoke();
        StepSeconds(0.7f);
    }
}

TEST_F(PlayerShotsRules, ASwingReachesBelowTwoPointFourAndMissesFromThere) {
    struct Case {
        float ahead;
        bool struck;
    };
    // The limit itself is a miss: 2.4 fails and 2.35 connects.
    const Case cases[] = {{2.35f, true}, {2.4f, false}, {3.0f, false}, {0.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ahead);
        RallyBall(c.ahead);
        // The log keeps earlier lines, so the case compares counts and does not just look for the
        // text.
        const int hitsBefore = Log::Count("SuccessHitBall Player");
        attack->DelayedHit();
        EXPECT_EQ(Struck(), c.struck);
        EXPECT_EQ(Log::Count("SuccessHitBall Player") - hitsBefore, c.struck ? 1 : 0);
        EXPECT_EQ(GameModel::TennisGameState,
                  c.struck ? TennisGameState::BallFlyToOpponent : TennisGameState::BallFlyToPlayer);
        EXPECT_EQ(GameModel::PlayerWasLastToServe, c.struck);
    }
}

TEST_F(PlayerShotsRules, ALateSwingCountsAsMadeButLeavesTheBallOnItsWay) {
    struct Case {
        float ahead, side;
        bool struck;
    };
    // Beyond 1.3 the ball must still be in front (more than 0.3 behind the figure's z is late).
    const Case cases[] = {{-0.35f, 1.5f, false}, {-0.25f, 1.5f, true}, {-0.5f, 1.0f, true}, {-1.0f, 1.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ahead << ", " << c.side);
        RallyBall(c.ahead, c.side);
        const int servesBefore = serves;
        attack->DelayedHit();
        EXPECT_EQ(Struck(), c.struck);
        // The state moves on and the serve event fires even for a late swing, so neither can be
        // used to tell that the ball was struck.
        EXPECT_EQ(GameModel::TennisGameState, TennisGameState::BallFlyToOpponent);
        EXPECT_EQ(serves - servesBefore, 1);
    }
}

TEST_F(PlayerShotsRules, ARallyShotAimsAtARandomWidthAndShiftsAwayFromTheOpponent) {
    const float left = court->CourtTopLeft->position().x, right = court->CourtBottomRight->position().x;
    const Vector3 center = court->PlayerServeCenter->position();
    for (float opponentX : {-2.0f, 0.5f, 2.5f}) {
        for (uint32_t seed : {1u, 7u, 42u, 99u}) {
            SCOPED_TRACE(::testing::Message() << "opponent " << opponentX << " seed " << seed);
            TennisOpponentAI::Instance->transform()->SetPosition({opponentX, 0, 11});
            // The test makes the shot's own first draw, then works out the aim by the same rule.
            // With the opponent at -2, a draw of -3 is within 1.8 and moves by 3.7 to 0.7; an
            // opponent right of the centre sends it the other way.
            Random::InitState(seed);
            float x = Random::Range(left, right);
            bool tooClose = std::fabs(x - opponentX) < 1.8f;
            if (tooClose) x += opponentX < court->FieldCenter->position().x ? 3.7f : -3.7f;
            const int logged = Log::Count("Too close to Opponent!");
            RallyBall(1.0f);
            // Seeded again directly before the hit, so that no other draw can come between and the
            // shot repeats the number above.
            Random::InitState(seed);
            attack->DelayedHit();
            ASSERT_NE(attack->_currentTrajectory, nullptr);
            EXPECT_NEAR(Heading(), HeadingTo({x, center.y, center.z}), 0.05f);
            EXPECT_EQ(Log::Count("Too close to Opponent!") - logged, tooClose ? 1 : 0);
            // Only the heading turns; the copy lies on the ground under the hit point.
            EXPECT_NEAR(attack->_currentTrajectory->transform()->eulerAngles().x, 0.0f, 1e-3f);
            EXPECT_NEAR(attack->_currentTrajectory->transform()->position().x, player->BallHitPoint->position().x, 1e-4f);
        }
    }
}

TEST_F(PlayerShotsRules, TheServeAimsAtSideAOnAnEvenRoundCountAndSideBOnAnOddOne) {
    for (int round : {0, 1, 2, 5}) {
        SCOPED_TRACE(round);
        score().RoundCount = round;
        // The last hit moved the state on, so each round has to be put back to a serve; otherwise
        // the stroke would be aimed as a rally shot.
        GameModel::TennisGameState = TennisGameState::PlayerServe;
        PutBall(player->Visuals->BallHandTransform->position());
        attack->DelayedHit();
        ASSERT_NE(attack->_currentTrajectory, nullptr);
        Transform* target = round % 2 == 0 ? gm->PlayerServeTargetA : gm->PlayerServeTargetB;
        EXPECT_NEAR(Heading(), HeadingTo(target->position()), 0.05f);
        EXPECT_TRUE(Struck());
        // Once struck, the ball belongs to the court and no longer follows the hand.
        EXPECT_EQ(ball->transform()->parent(), court->transform());
    }
}

TEST_F(PlayerShotsRules, CommandsAreRefusedAfterALostPointExceptTheSliceInTrainingAndWhileTheButtonsAreDark) {
    struct Case {
        Command command;
        bool lost, training, lit, accepted;
    };
    // After a lost point only the slice in training gets through. Dark buttons refuse even that
    // slice with the point still open, so the two rules are checked apart.
    const Case cases[] = {
        {Command::Lob, true, false, true, false},   {Command::Volley, true, false, true, false},
        {Command::Slice, true, false, true, false}, {Command::Slice, true, true, true, true},
        {Command::Lob, true, true, true, false},    {Command::Lob, false, false, false, false},
        {Command::Slice, false, true, false, false}, {Command::Volley, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "lost " << c.lost << " training " << c.training << " lit " << c.lit);
        RallyBall(5.0f);
        GameModel::Player1Lost = c.lost;
        GameModel::TennisGameMode = c.training ? TennisGameMode::Training : TennisGameMode::QuickMatch;
        // The buttons are set directly in both directions, because an accepted press in an earlier
        // case changes them.
        c.lit ? attack->RangeAttackEnabled() : attack->RangeAttackDisabled();
        const int before = attacks;
        Shoot(c.command);
        EXPECT_EQ(attacks - before, c.accepted ? 1 : 0);
        EXPECT_EQ(attack->IsInvoking(&PlayerShots::DelayedHit), c.accepted);
        // An accepted press leaves its judgement pending, and it would otherwise fire in a later
        // case.
        attack->CancelInvoke();
    }
    // Both values are static and would carry over into whatever runs next.
    GameModel::Player1Lost = false;
    GameModel::TennisGameMode = TennisGameMode::QuickMatch;
}

TEST_F(PlayerShotsRules, ButtonsGoDarkAtTheSwingStepAndLightAgainLaterTheSliceDarkensThemAtOnce) {
    struct Case {
        Command command;
        bool darkAtOnce;
    };
    // The looks at 0.28 and 0.32 s close in on the moment the buttons go dark, and those at 0.58
    // and 0.62 s on the moment they light again. The slice differs only before the first of these.
    for (const Case& c : {Case{Command::Lob, false}, Case{Command::Volley, false},
                          Case{Command::Slice, true}}) {
        SCOPED_TRACE(c.darkAtOnce);
        RallyBall(8.0f);
        attack->RangeAttackEnabled();
        Shoot(c.command);
        EXPECT_EQ(GameUI::Instance->CanAttackRange(), !c.darkAtOnce);
        StepSeconds(0.28f, 0.01f);
        EXPECT_EQ(GameUI::Instance->CanAttackRange(), !c.darkAtOnce);
        StepSeconds(0.04f, 0.01f);  // 0.32 s
        EXPECT_FALSE(GameUI::Instance->CanAttackRange());
        StepSeconds(0.26f, 0.01f);  // 0.58 s
        EXPECT_FALSE(GameUI::Instance->CanAttackRange());
        StepSeconds(0.04f, 0.01f);  // 0.62 s
        EXPECT_TRUE(GameUI::Instance->CanAttackRange());
    }
}

TEST_F(PlayerShotsRules, TheKeysZXAndCPlayLobSliceAndVolley) {
    struct Case {
        KeyCode key;
        const std::string* clip;
        float speedMultiplier;
    };
    const Case cases[] = {{KeyCode::Z, &FigureSettings::playerAttack01Animation, 0.7f},
                          {KeyCode::X, &FigureSettings::playerAttack04Animation, 1.0f},
                          {KeyCode::C, &FigureSettings::playerAttack02Animation, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.clip);
        // A ball straight ahead gets the shot's own swing; one well to the left would bring the
        // backhand clip and hide which key was pressed.
        RallyBall(8.0f);
        attack->RangeAttackEnabled();
        // Ends the previous swing, so a clip found playing comes from this key.
        anim->Stop();
        Input::SetKey(c.key, true);
        Step(1, 0.02f);
        Input::SetKey(c.key, false);
        EXPECT_TRUE(anim->IsPlaying(*c.clip));
        EXPECT_FLOAT_EQ(attack->_hitSpeedMultiplier, c.speedMultiplier);
        StepSeconds(0.7f);
    }
    // Between points the keys do nothing.
    GameModel::TennisGameState = TennisGameState::RoundOver;
    // The buttons are lit on purpose, so that the refusal can only come from the state of the
    // game.
    attack->RangeAttackEnabled();
    const int before = attacks;
    Input::SetKey(KeyCode::Z, true);
    Step(1, 0.02f);
    EXPECT_EQ(attacks, before);
}

// A rally ball is met on the racket's side: one well to the figure's left with the backhand,
// one in the middle or to its right with the shot's own swing; the return starts from the side
// of the swing, and the swing is timed so that its racket meets the ball as it is struck.
TEST_F(PlayerShotsRules, ARallyBallIsMetOnTheRacketsSideAtTheSwingsContact) {
    struct Case {
        const char* what;
        float side;  // to the figure's right
        void (PlayerShots::*press)();
        const std::string* clip;
        float contact;
        bool returnOnTheLeft;
    };
    // The contact is the clip's own time at which the racket meets the ball, and it differs
    // between clips. Both balls on the left share the backhand clip and its 0.3 s, whichever
    // button was pressed.
    const Case cases[] = {
        {"lob, ball on the left", -1.0f, &PlayerShots::LobAttack, &FigureSettings::playerAttack03Animation, 0.3f, true},
        {"slice, ball on the left", -0.8f, &PlayerShots::SliceAttack, &FigureSettings::playerAttack03Animation, 0.3f, true},
        {"lob, ball on the right", 0.8f, &PlayerShots::LobAttack, &FigureSettings::playerAttack01Animation, 0.3f, false},
        {"slice, ball straight ahead", 0.0f, &PlayerShots::SliceAttack, &FigureSettings::playerAttack04Animation, 0.36f,
         false},
        {"volley, ball on the right", 1.0f, &PlayerShots::VolleyAttack, &FigureSettings::playerAttack02Animation, 0.22f,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        figure()->SetEulerAngles({0, 0, 0});
        // The ball is a little over 2 units away, so the judgement comes after about 0.1 s. The
        // clip has to be hurried to be at 0.22 to 0.36 s by then.
        RallyBall(1.6f, c.side, 1.0f);
        attack->RangeAttackEnabled();
        (attack->*c.press)();
        // The side is chosen at the press, before the ball is judged.
        EXPECT_EQ(attack->_backhand, c.returnOnTheLeft);
        // Up to the frame the hit is judged in.
        while (attack->IsInvoking(&PlayerShots::DelayedHit)) Step(1, 0.01f);
        // Fatal, because the lines below follow the trajectory of this stroke.
        ASSERT_TRUE(Struck());
        EXPECT_TRUE(anim->IsPlaying(*c.clip));
        EXPECT_NEAR(anim->GetState(*c.clip)->time, c.contact, 0.02f) << "the racket is at its contact";
        // With the figure facing +z, a negative x is his left. The return starts 0.55 to the side
        // of the swing, even for the ball straight ahead.
        const float returnX = attack->_currentTrajectory->transform()->position().x - Pos().x;
        EXPECT_EQ(returnX < 0.0f, c.returnOnTheLeft) << returnX;
        EXPECT_NEAR(std::fabs(returnX), 0.55f, 1e-3f);
        ball->Reset();  // no rally: the next case starts from a still ball
        StepSeconds(1.0f);
    }
}

TEST_F(PlayerShotsRules, APressPreparesAtOnceAndTheRacketMeetsTheBallAtTheJudgedMomentWhateverTheDelay) {
    // A lob on the forehand side: the clip is Attack01, wound up at 0.16 s and meeting at 0.3 s.
    struct Case {
        float ahead;  // the judgement waits 0.05 s for each unit
        bool reaches;
    };
    // The waits come to about 0.5, 0.3 and 0.1 s, against a contact 0.3 s into the clip: one has
    // time to spare, one just fits and one must be hurried.
    const Case cases[] = {{10.0f, false}, {6.0f, false}, {1.8f, true}};
    const std::string& clip = FigureSettings::playerAttack01Animation;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ahead);
        figure()->SetEulerAngles({0, 0, 0});
        RallyBall(c.ahead, 0.5f, 1.0f);
        attack->RangeAttackEnabled();
        // Read before the press, since the distance at that moment sets the delay.
        const float delay = attack->DistanceToBall() * PlayerShots::kDelayPerUnit;
        attack->LobAttack();
        float waited = 0.0f;
        bool heldAtWindUp = false;
        while (attack->IsInvoking(&PlayerShots::DelayedHit)) {
            Step(1, 0.01f);
            waited += 0.01f;
            const float t = anim->GetState(clip)->time;
            // Long before the judgement the racket is back and stays there, never swung early.
            if (waited < delay - 0.2f) {
                EXPECT_LE(t, 0.16f + 1e-4f) << "at " << waited;
                heldAtWindUp = heldAtWindUp || std::fabs(t - 0.16f) < 1e-4f;
            }
        }
        // Only the ball 10 units off waits long enough. At 6 units the looks stop after about 0.1
        // s, before the clip could reach 0.16.
        EXPECT_EQ(heldAtWindUp, delay > 0.4f) << "a long wait holds the wind-up";
        EXPECT_EQ(Struck(), c.reaches);
        EXPECT_TRUE(anim->IsPlaying(clip));
        EXPECT_NEAR(anim->GetState(clip)->time, 0.3f, 0.02f) << "the racket is at its contact when judged";
        // And then it swings through by itself.
        Step(10, 0.01f);
        // Ten steps of 0.01 s move the clip by 0.1, so after the contact it plays at its normal
        // speed again.
        EXPECT_NEAR(anim->GetState(clip)->time, 0.4f, 0.02f);
        ball->Reset();
        StepSeconds(1.2f);
    }
}

TEST_F(PlayerShotsRules, ASwingThatMissesSaysEarlyLateOrWideByWhereTheBallWasWhenJudged) {
    struct Case {
        float ahead, side;
        const char* said;  // "" for a ball struck
    };
    // For a ball out of reach the larger offset decides: (2.3, 1.0) is more ahead than aside and
    // so early, (-1.0, -2.5) is more aside and so wide. When the ahead offset is the larger, its
    // sign picks early or late.
    const Case cases[] = {
        {3.0f, 0.0f, "EARLY"},  // not there yet
        {2.3f, 1.0f, "EARLY"},  // out of reach, more in front than to the side
        {-3.0f, 0.0f, "LATE"},  // gone by
        {-1.5f, 0.0f, "LATE"},  // within reach but behind: the late swing
        {0.5f, 2.6f, "WIDE"},   // level with the figure, too far to the side
        {-1.0f, -2.5f, "WIDE"},
        {1.0f, 0.5f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ahead) + ", " + std::to_string(c.side));
        // Clears the word of the case before, so what is read at the end was shown by this swing.
        GameModel::GameUI->ShowSwingFeedback("");
        RallyBall(c.ahead, c.side, 0.5f);
        attack->RangeAttackEnabled();
        attack->SliceAttack();
        while (attack->IsInvoking(&PlayerShots::DelayedHit)) Step(1, 0.01f);
        const Text* word = GameModel::GameUI->_swingFeedback;
        EXPECT_EQ(Struck(), *c.said == '\0');
        EXPECT_EQ(word->text, c.said);
        ball->Reset();
        StepSeconds(1.0f);
    }
}

TEST_F(PlayerShotsRules, AConnectingHitLeavesAnEffectThatRemovesItself) {
    RallyBall(1.0f);
    attack->DelayedHit();
    // Any of the three names will do, because the test does not depend on which effect the hit
    // picked. The pointers turn into a single yes or no.
    auto effect = [] {
        return GameObject::Find("Expl0") || GameObject::Find("Expl1") || GameObject::Find("ExplDirectional");
    };
    Step(1, 0.02f);
    EXPECT_TRUE(effect());
    // With the frame before it this makes 0.62 s, by which time the effect has to be gone without
    // any call from here.
    StepSeconds(0.6f);
    EXPECT_FALSE(effect());
}

TEST_F(PlayerShotsRules, TheReticleShowsForABallComingInFrontAndInLineOrWithinASwingsReach) {
    struct Case {
        Vector3 offset;
        TennisGameState state;
        bool lastToServe, shown;
    };
    // The first three cases share one ball position, so only the state and the last-to-serve flag
    // can hide the reticle. The others keep a ball flying in from the opponent and vary its place:
    // 1.6 to the side, behind the figure, within reach, and 7 ahead.
    const Case cases[] = {
        {{0.5f, 1, 4}, TennisGameState::BallFlyToPlayer, false, true},
        {{0.5f, 1, 4}, TennisGameState::PlayerServe, false, false},
        {{0.5f, 1, 4}, TennisGameState::BallFlyToPlayer, true, false},
        {{1.6f, 1, 4}, TennisGameState::BallFlyToPlayer, false, false},  // not in line
        {{0.0f, 1, -1.0f}, TennisGameState::BallFlyToPlayer, false, false},  // no longer in front
        // Within reach and in front: the swing cue lights the reticle wherever the ball is.
        {{0.0f, 1, 1.9f}, TennisGameState::BallFlyToPlayer, false, true},
        {{0.0f, 1, 7.0f}, TennisGameState::BallFlyToPlayer, false, false},  // still too far
    };
    GameObject* reticle = TargetReticle::Instance->gameObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.offset.x << "," << c.offset.z << " state " << static_cast<int>(c.state));
        PutBall(Pos() + c.offset);
        GameModel::TennisGameState = c.state;
        GameModel::PlayerWasLastToServe = c.lastToServe;
        Step(1, 0.02f);
        EXPECT_EQ(reticle->activeSelf(), c.shown);
        // Checked for the hidden cases too, so the reticle keeps following the figure's x while it
        // is not shown.
        EXPECT_NEAR(reticle->transform()->position().x, Pos().x, 1e-4f);
    }
}

TEST_F(PlayerShotsRules, TheReticleTakesTheCourtsColourSchemeWhenShownKeepingItsAlpha) {
    TargetReticle* reticle = TargetReticle::Instance;
    // An empty list would make the look at the first renderer below invalid.
    ASSERT_FALSE(reticle->_renderers.empty());
    for (bool dark : {true, false}) {
        SCOPED_TRACE(dark);
        TargetReticle::IsDark = dark;
        // The scheme is picked up when the reticle is shown, so changing the flag alone would not
        // recolour one already visible; it is switched off and on again.
        reticle->gameObject()->SetActive(false);
        reticle->gameObject()->SetActive(true);
        Color c = reticle->_renderers[0]->material()->color;
        Color want = dark ? reticle->_colorDarkBlue : reticle->_colorWhite;
        EXPECT_FLOAT_EQ(c.r, want.r);
        EXPECT_FLOAT_EQ(c.b, want.b);
        // The same alpha is expected under both schemes, so only the colour comes from the scheme.
        EXPECT_FLOAT_EQ(c.a, 0.85f);
    }
    // The flag is static, so it is put back for the tests that follow.
    TargetReticle::IsDark = false;
}
