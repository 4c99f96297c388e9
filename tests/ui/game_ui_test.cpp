// The head-up display in a running match: the shot buttons start shots on touch-down and go
// dark together, the controls reach the match flow, the stage list, and the joystick and a
// button working the figure with the mouse as one finger.
#include <gtest/gtest.h>

#include "core/opponent_names.h"
#include "platform/input/input.h"
#include "core/tournament_registry.h"
#include "platform/animation/animation.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "players/player_figure.h"
#include "players/player_shots.h"
#include "tests/ui/ui_test_support.h"
#include "ui/game_paused_ui.h"
#include "ui/game_ui.h"
#include "ui/game_ui_manager.h"
#include "ui/match_over_ui.h"

// Plays real matches through simulated touches, mouse presses and stepped frames, then reads the
// results from the HUD, the figure and the active scene. Input is only set between frames and
// takes effect when the loop is stepped, so presses and releases are followed by a step before
// anything is checked. The fixture counts attack events, which lets a case tell a shot that
// started from a button that merely looks pressed. Each case starts its own match, since the HUD
// and the player exist only once the game scene is loaded.
class Hud : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        Input::SetTouchScreen(true);  // the shot buttons and the joystick are a touch screen's
        // The handler captures this fixture and is keyed by it. The test framework builds a new
        // fixture for each case, so TearDown has to unsubscribe or the event would call into a
        // destroyed object.
        GameModel::OnPlayerAttack.Subscribe(this, [this] { ++attacks; });
    }
    void TearDown() override {
        GameModel::OnPlayerAttack.Unsubscribe(this);
        HudTest::TearDown();
    }
    GameUI* ui() { return GameUI::Instance; }
    // The named object must exist in the loaded scene, because the lookup's result is dereferenced
    // at once.
    Button* Find(const char* name) { return GameObject::Find(name)->GetComponent<Button>(); }
    int attacks = 0;
};

TEST_F(Hud, ShotButtonsDimTogetherAndRefuseWhileDark) {
    StartMatch(TennisGameMode::QuickMatch, 1, 4);
    StepSeconds(0.5f);  // the shot component's start-up refresh is over
    // Without this, the refusals below could pass merely because attacks were not available yet.
    ASSERT_TRUE(ui()->CanAttackRange());
    ui()->SetAttackRangeButtonEnabled(false);
    for (CanvasGroup* g : {ui()->_buttonSliceCanvasGroup, ui()->_buttonLobCanvasGroup, ui()->_buttonVolleyCanvasGroup})
        EXPECT_FLOAT_EQ(g->alpha, 0.3f);
    EXPECT_FALSE(ui()->CanAttackRange());
    for (Button* b : {ui()->_buttonSlice, ui()->_buttonLob, ui()->_buttonVolley}) {
        // Press and release get a frame each, so the loop sees both; together in one frame, the
        // press might never be noticed.
        Input::TouchDown(1, ScreenPoint(b));
        Step(1);
        Input::TouchUp(1, ScreenPoint(b));
        Step(1);
    }
    EXPECT_EQ(attacks, 0);
    ui()->SetAttackRangeButtonEnabled(true);
    EXPECT_FLOAT_EQ(ui()->_buttonLobCanvasGroup->alpha, 1.0f);
    EXPECT_TRUE(ui()->CanAttackRange());
}

TEST_F(Hud, AShotStartsOnTouchDownAndSlidingOffKeepsIt) {
    StartMatch(TennisGameMode::QuickMatch, 1, 4);
    StepSeconds(0.5f);
    // Which swing plays depends on the moment (the serve is always overhead, a ball on the
    // left is met with the backhand); the button decides the shot.
    struct Case {
        const char* button;
        BallHitTypes shot;
    } cases[] = {{"ButtonLob", BallHitTypes::Lob}, {"ButtonVolley", BallHitTypes::Volley}, {"ButtonSlice", BallHitTypes::Slice}};
    for (const auto& c : cases) {
        StepSeconds(1.0f);  // the buttons light up again after each swing
        ASSERT_TRUE(ui()->CanAttackRange()) << c.button;
        // Taken anew for each button, so the checks are relative: the count goes 0 to 1, then 1 to
        // 2, then 2 to 3 if nothing else attacks.
        const int before = attacks;
        Button* b = Find(c.button);
        Input::TouchDown(2, ScreenPoint(b));
        // The finger is still down in this frame, so a count that has risen here proves the press
        // started the shot, not the release.
        Step(1);
        EXPECT_EQ(attacks, before + 1) << c.button << ": on the press";
        EXPECT_EQ(GameModel::Player->PlayerAttack->_ballHitType, c.shot) << c.button;
        EXPECT_TRUE(GameModel::Player->_animation->isPlaying()) << c.button << ": swinging";
        // The finger leaves the button before lifting. The count must stay at one more than
        // before: the release adds no second shot.
        Input::TouchMove(2, ScreenPoint(b) + Vector2{0, 300});
        Input::TouchUp(2, ScreenPoint(b) + Vector2{0, 300});
        Step(1);
        EXPECT_EQ(attacks, before + 1) << c.button;
    }
}

TEST_F(Hud, ControlsReachTheMatchFlow) {
    StartMatch(TennisGameMode::QuickMatch, 1, 4);
    Tap(Find("PauseButton"));
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(gm->_gameUIManager->_gamePausedUI->gameObject()->activeSelf());
    EXPECT_FALSE(ui()->gameObject()->activeSelf());
    // Searched for under the pause screen itself, so a button of the same name elsewhere cannot be
    // picked. The tap also shows that the UI still answers at a time scale of zero.
    Tap(gm->_gameUIManager->_gamePausedUI->transform()->FindDeep("ButtonResume")->gameObject()->GetComponent<Button>());
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_TRUE(ui()->gameObject()->activeSelf());

    gm->_gameUIManager->SetMatchOverUI();
    Step(1);
    Tap(gm->_gameUIManager->_matchOverUI->transform()->FindDeep("ButtonReplay")->gameObject()->GetComponent<Button>());
    EXPECT_EQ(Engine::Get().pendingScene(), "");  // reloaded at the end of that frame
    EXPECT_EQ(SceneManager::ActiveSceneName(), "GameTennis");
    StepSeconds(0.3f);
    // The replay loaded the scene again, so the manager held from before belongs to the old one
    // and must be fetched anew.
    gm = GameModel::GameManager;
    gm->_gameUIManager->SetMatchOverUI();
    Step(1);
    Tap(gm->_gameUIManager->_matchOverUI->transform()->FindDeep("ButtonMainMenu")->gameObject()->GetComponent<Button>());
    // Leaving is in two steps: the fade starts with the tap, and the menu is the active scene only
    // after the 0.6 seconds (36 frames) stepped next.
    EXPECT_TRUE(GameModel::GameUI->_fadeOutWhite->IsPlaying("FadeToWhite"));
    StepSeconds(0.6f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
}

TEST_F(Hud, APointsFadeStartsFromALightVeilAndThePauseScreenIsDrawnWithoutIt) {
    StartMatch(TennisGameMode::QuickMatch, 1, 4);
    StepSeconds(1.0f);
    Animation* fade = ui()->_fadeOutWhite;
    const CanvasGroup* veil = fade->GetComponent<CanvasGroup>();
    ui()->PlayFadeToWhite();  // the overlay at full white, as when leaving
    StepSeconds(0.6f);
    // Starting from nearly full white makes the next check meaningful: a fade that kept the old
    // alpha until its first update would still read above 0.95.
    ASSERT_GT(veil->alpha, 0.95f);
    ui()->PlayFadeFromWhite();
    // Read before any frame is stepped, so the call itself must apply the clip's opening value.
    EXPECT_LE(veil->alpha, 0.36f) << "from its first frame";
    Step(1);
    EXPECT_LE(veil->alpha, 0.36f);
    EXPECT_GT(veil->alpha, 0.2f) << "a veil all the same";
    // Paused in the middle of it: the pause screen is over the bare scene, and stays so.
    Tap(Find("PauseButton"));
    EXPECT_FALSE(fade->gameObject()->activeInHierarchy());
    Tap(gm->_gameUIManager->_gamePausedUI->transform()->FindDeep("ButtonResume")->gameObject()->GetComponent<Button>());
    StepSeconds(0.1f);
    // Resuming must not bring the interrupted fade back over the match.
    EXPECT_FALSE(fade->gameObject()->activeInHierarchy());
}

TEST_F(Hud, TournamentStageListShowsOnlyInDevelopmentModeAndNamesEveryStagesOpponent) {
    // Four different indices, so a stage shown with another stage's opponent changes the text.
    const int indices[4] = {3, 17, 29, 44};
    std::string want = "Stage 2\n";
    // The first prefix has no space after its dot, unlike the others; the text is compared
    // exactly, so this matters.
    const char* prefix[4] = {"0.", "1. ", "2. ", "3. "};
    for (int s = 0; s < 4; ++s) want += prefix[s] + OpponentNames::GetNameStringByIndex(indices[s]) + "\n";
    for (bool dev : {false, true}) {
        // Both passes run in one case, so the second needs a reset to owe nothing to the first.
        ResetToLaunchState();
        GameModel::StartedFromGameScene = false;
        TournamentRegistry::SetTournamentInProgress(true);
        for (int s = 0; s < 4; ++s) TournamentRegistry::SetOpponentNameIndex(s, indices[s]);
        TournamentRegistry::SetCurrentStage(2);
        Engine::Get().isEditor = dev;
        StartMatch(TennisGameMode::Tournament, 2, 6);
        // Switched off before the checks, so the list's visibility must already have been settled
        // while the match started.
        Engine::Get().isEditor = false;
        EXPECT_EQ(ui()->_debugText->gameObject()->activeInHierarchy(), dev) << "dev " << dev;
        if (dev) {
            EXPECT_EQ(ui()->_debugText->text, want);
        }
    }
}

TEST_F(Hud, TheMouseAsOneFingerSteersWithTheJoystick) {
    StartMatch(TennisGameMode::QuickMatch, 1, 4);
    StepSeconds(0.5f);
    const Transform* ring = GameObject::Find("Joystick")->transform()->Find("Ring");
    const Vector2 centre = ScreenPoint(ring->gameObject()->GetComponent<RectTransform>());
    const Vector3 start = GameModel::PlayerTransform->position();
    Input::SetMouseButton(0, true, centre);
    // The press lands on the ring's centre and the pointer then moves 200 to the right, so the
    // drag is purely horizontal and z should hardly change.
    Input::SetMousePosition(centre + Vector2{200, 0});  // hard right
    StepSeconds(0.5f);
    EXPECT_GT(Input::GetVirtualAxis("Horizontal"), 0.9f);
    const Vector3 moved = GameModel::PlayerTransform->position();
    // Half a second at that speed is about 3 units, so 2 leaves room for a slower start.
    EXPECT_GT(moved.x - start.x, 2.0f) << "about 6 units a second to the right";
    EXPECT_NEAR(moved.z, start.z, 0.1f);
    Input::SetMouseButton(0, false, centre + Vector2{200, 0});
    // Two frames let the release take effect before the resting position is read. Had the figure
    // kept running, the ten frames after that would carry it about 1 unit, far beyond the
    // tolerance.
    Step(2);
    const Vector3 stopped = GameModel::PlayerTransform->position();
    Step(10);
    EXPECT_NEAR(GameModel::PlayerTransform->position().x, stopped.x, 1e-3f);
}
