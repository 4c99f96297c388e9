// The main menu on the headless backend, clicked with the mouse as on desktop: its start state,
// what each way out writes to the game model and which scene it asks for, the quick-match
// panel's format and strength, the tournament's start and continue, the saved settings and the
// analytics events on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/main_menu_controller.h"
#include "frontend/menu_camera_drift.h"
#include "frontend/quick_match_settings_ui.h"
#include "frontend/settings_panel_ui.h"
#include "platform/audio/audio_source.h"
#include "core/tennis_score.h"
#include "core/tournament_registry.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/animation/animation.h"
#include "scenery/tennis_background.h"
#include "tests/frontend/front_end_test_support.h"

// Drives the menu through simulated mouse clicks or direct handler calls, then reads the outcome
// from the game model, the stored preferences, the captured log and the list of requested scenes.
// OpenMenu() loads the scene and refreshes `menu`, so it comes before any helper that uses that
// pointer. Panel changes run behind a white flash that also blocks clicks, which is why the waits
// between steps matter: too short a wait tests the flash, a longer one the panel. Values unlike
// the expected result are often planted first, so that a pass proves a write.
class MainMenu : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        // The flag is static and outlives a test. Without this reset, the count of app starts
        // would depend on which tests ran earlier in the process.
        MainMenuController::_loggedAppStart = false;
    }
    // Can be called again within a test. Each call loads a new scene, so `menu` is looked up
    // afresh and pointers kept from the previous menu must not be used.
    void OpenMenu() {
        ASSERT_TRUE(Engine::Get().LoadSceneNow("MainMenu"));
        Step(1);
        requested.clear();  // the menu's own load
        menu = GameObject::Find("MainMenuController")->GetComponent<MainMenuController>();
    }
    // A function that returns a value cannot use ASSERT, so a missing name is reported here and
    // null is returned. The reported name tells which lookup failed.
    GameObject* Obj(const char* name) {
        GameObject* o = GameObject::Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o;
    }
    // A left click in the middle of the named element, then a frame for it to land.
    void Click(const char* name) {
        const RectTransform* rt = Obj(name)->GetComponent<RectTransform>();
        // The rectangle is in canvas units and the mouse in screen pixels, hence the scale factor:
        // a centre at (100, 50) on a canvas scaled by 2 is clicked at (200, 100).
        const Vector2 p = rt->CanvasRect().center() * Canvas::active().front()->scaleFactor();
        Input::SetMouseButton(0, true, p);
        // Press and release are both set before the frame runs, so the single Step sees a complete
        // click.
        Input::SetMouseButton(0, false, p);
        Step(1);
    }
    // Which of the four panels show.
    std::string Panels() {
        // The names are joined by spaces in the order of the list below. Comparing the result with
        // one name therefore also proves that the other three panels are hidden.
        std::string s;
        for (GameObject* o : {menu->_uiModeSelect, menu->_uiQUickMatchSettings->gameObject(), menu->_uiSettings,
                              menu->_uiTournamentStartContinue})
            if (o->activeInHierarchy()) s += (s.empty() ? "" : " ") + o->name;
        return s;
    }
    // Analytics lines with exactly this event name.
    static int Events(const std::string& name) {
        // Whole lines are compared, so counting "Main Menu Button: QuickMatch" does not pick up
        // "Main Menu Button: QuickMatchSettings". The count covers everything captured so far, not
        // just the latest click.
        int n = 0;
        for (const std::string& line : Log::Captured()) n += line == "Analytics event: " + name;
        return n;
    }
    GameObject* flash() { return menu->_fadeWhiteInOut->gameObject(); }
    std::string Shown(const char* textObject) { return Obj(textObject)->GetComponent<Text>()->text; }
    MainMenuController* menu = nullptr;
};

TEST_F(MainMenu, StartsOnModeSelectAndReportsAppStartOncePerProcess) {
    // Makes sure the flag begins as true, so that finding it false below is the menu's doing.
    ASSERT_TRUE(GameModel::StartedFromGameScene);
    OpenMenu();
    EXPECT_FALSE(GameModel::StartedFromGameScene) << "the difficulty now comes from the store";
    EXPECT_EQ(Panels(), "UIModeSelect");
    EXPECT_FALSE(menu->_blackFade->activeSelf());
    EXPECT_FALSE(flash()->activeSelf());
    OpenMenu();
    OpenMenu();
    // Three menus have been opened by now, and the static flag lets the first one alone report.
    EXPECT_EQ(Events("App Start"), 1);
}

TEST_F(MainMenu, TrainingGoesStraightToTheMatchBeforeTheFirstBackground) {
    OpenMenu();
    // Background 7 and the tournament mode are planted so that the click has something to change:
    // it must leave index 0 and the training mode.
    TennisBackground::SelectIndex(7);
    GameModel::TennisGameMode = TennisGameMode::Tournament;
    Click("ButtonTraining");
    EXPECT_EQ(GameModel::TennisGameMode, TennisGameMode::Training);
    EXPECT_EQ(TennisBackground::index(), 0);
    EXPECT_TRUE(menu->_blackFade->activeSelf());
    // The two waits bracket the delay of the scene change: nothing may be asked for after 0.3
    // seconds, and the match must be after 0.45.
    StepSeconds(0.3f);
    EXPECT_TRUE(requested.empty()) << "the black cover first";
    StepSeconds(0.15f);
    EXPECT_EQ(requested, std::vector<std::string>{"GameTennis"});
}

namespace {
// The set rule as play shows it: the games that win a set when one side wins them all, and the
// games all at which a tie-break starts when the sides take turns.
struct SetRule {
    // A tieBreakAt of 0 doubles as "not found yet" and keeps the second loop of PlayedSetRule
    // running.
    int gamesToWin = 0, tieBreakAt = 0;
};
// Finds the rule by playing real TennisScore objects instead of repeating its arithmetic, so the
// card texts are checked against what a match does. The first score gives every game to player 1
// until the outcome is something other than a won game. The second gives games to the sides in
// turn, 1-0, 1-1, 2-1, 2-2 and so on, until a tie-break starts.
SetRule PlayedSetRule(int gamesInSetMax, int setsCountMax) {
    SetRule r;
    TennisScore straight;
    TennisScore::Outcome o;
    do {
        straight.PointsPlayer1 = 4;
        // Counted before the outcome is looked at, so the game that ends the set is included.
        ++r.gamesToWin;
        o = straight.ApplyEndOfPoint(gamesInSetMax, setsCountMax).outcome;
    } while (o == TennisScore::Outcome::GameWon);
    TennisScore turns;
    // The conditional picks which side's points are set to 4, and swapping `player` after each
    // game keeps the sides level after every second one.
    for (bool player = true; r.tieBreakAt == 0; player = !player) {
        (player ? turns.PointsPlayer1 : turns.PointsPlayer2) = 4;
        if (turns.ApplyEndOfPoint(gamesInSetMax, setsCountMax).outcome == TennisScore::Outcome::TieBreakStarts)
            r.tieBreakAt = turns.GamesPlayer1;
    }
    return r;
}
}  // namespace

TEST_F(MainMenu, QuickMatchFormatsSetTheMatchNumbersAndStartThroughTheShop) {
    const struct {
        const char* card;
        int type, sets, games;
    } cases[] = {{"ButtonOneShortSet", 0, 1, 4}, {"ButtonThreeShortSets", 1, 2, 4}, {"ButtonThreeFullSets", 2, 2, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        requested.clear();
        OpenMenu();
        Click("ButtonQuickMatch");
        // The order of events is tested in three steps: right after the click the old panel still
        // shows, 0.25 seconds later the new one does, and after 0.7 seconds in all the flash is
        // gone. The card can take a click only then.
        EXPECT_TRUE(flash()->activeSelf()) << "the flash covers the change";
        EXPECT_EQ(Panels(), "UIModeSelect") << "the panel changes behind the flash";
        StepSeconds(0.25f);
        EXPECT_EQ(Panels(), "UIQuickMatchSettings");
        StepSeconds(0.45f);
        EXPECT_FALSE(flash()->activeSelf());
        Click(c.card);
        // The saved format and the enum used by the match are separate values, and a click on a
        // card has to set both.
        EXPECT_EQ(GameModel::QuickMatchType(), c.type);
        EXPECT_EQ(static_cast<int>(GameModel::QuickMatchTypeEnum), c.type);
        EXPECT_EQ(GameModel::SetsCountMax, c.sets);
        EXPECT_EQ(GameModel::GamesInSetMax, c.games);
        // Exactly one arrow may show, the one whose index is the chosen type.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(menu->_uiQUickMatchSettings->_gameModeArrows[i]->activeSelf(), i == c.type);
        // The card says the rule the match will play by.
        const SetRule rule = PlayedSetRule(GameModel::GamesInSetMax, GameModel::SetsCountMax);
        Transform* card = Obj(c.card)->transform();
        const std::string games = card->Find("Games")->gameObject()->GetComponent<Text>()->text;
        const std::string tieBreak = card->Find("TieBreak")->gameObject()->GetComponent<Text>()->text;
        // The words around the number are part of the search, so a 4 elsewhere in the text, or a
        // 14, does not count as "to 4 games".
        EXPECT_NE(games.find("to " + std::to_string(rule.gamesToWin) + " games"), std::string::npos) << games;
        // Works in both directions: a setting of 2 must read "best of 3", and the single set must
        // not.
        EXPECT_EQ(games.find("best of 3") != std::string::npos, c.sets == 2) << games;
        const std::string at = std::to_string(rule.tieBreakAt);
        EXPECT_EQ(tieBreak, "tie-break at " + at + "-" + at);
        // Cleared in each round, otherwise the opponent drawn for the previous card would satisfy
        // the check below.
        GameModel::OpponentInfo.reset();
        Click("ButtonPlay");
        EXPECT_EQ(GameModel::TennisGameMode, TennisGameMode::QuickMatch);
        EXPECT_NE(GameModel::OpponentInfo, nullptr) << "the opponent is drawn before the shop";
        StepSeconds(0.2f);
        EXPECT_EQ(requested, std::vector<std::string>{"CharacterCustomization"});
    }
    EXPECT_EQ(Events("Main Menu Button: QuickMatch"), 3);
    EXPECT_EQ(Events("Main Menu Button: QuickMatchSettings"), 3);
}

TEST_F(MainMenu, QuickMatchGoesToTheShopWhenItExists) {
    OpenMenu();
    // Calls the handler directly, without the quick-match panel being opened first.
    menu->OnButtonLoadCharacterCustomization();
    StepSeconds(0.2f);
    EXPECT_EQ(requested, std::vector<std::string>{"CharacterCustomization"});
}

TEST_F(MainMenu, TheSliderStoresTheStrengthAndShowsItTruncated) {
    OpenMenu();
    menu->OnButtonQuickMatch();
    StepSeconds(0.65f);  // the flash has gone and lets pointers through again
    Slider* slider = Obj("DifficultySlider")->GetComponent<Slider>();
    const struct {
        float value;
        const char* shown;
    } cases[] = {{0.2999f, "29%"}, {0.5f, "50%"}, {0.0f, "0%"}, {1.0f, "100%"}, {0.876f, "87%"}};
    for (const auto& c : cases) {
        slider->SetValue(c.value);
        EXPECT_EQ(Shown("TextAIDifficultyValue"), c.shown);
        // The default of -1 lies outside the slider's range, so a strength that was never stored
        // cannot pass for the stored 0.
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("DIFFICULTY", -1), c.value);
    }
    // Pressing the track near its right end sets a strong opponent.
    const RectTransform* rt = slider->GetComponent<RectTransform>();
    const UiRect r = rt->CanvasRect();
    const float s = Canvas::active().front()->scaleFactor();
    Input::SetMouseButton(0, true, Vector2{r.x + r.width * 0.9f, r.center().y} * s);
    Input::SetMouseButton(0, false, Vector2{r.x + r.width * 0.9f, r.center().y} * s);
    Step(1);
    // The pointer is at nine tenths of the track's width. The tolerance leaves room for a small
    // difference between that point and the value the slider derives from it.
    EXPECT_NEAR(GameModel::Difficulty(), 0.9f, 0.01f);
}

TEST_F(MainMenu, TheFirstOpeningRestoresTheSavedFormatAndStrength) {
    // Both values are saved before the menu exists, so the panel has to fetch them from the store
    // when it opens.
    GameModel::SetQuickMatchType(2);
    GameModel::SetDifficulty(0.7f);
    OpenMenu();
    EXPECT_EQ(GameModel::SetsCountMax, 1) << "nothing applied before the panel opens";
    menu->OnButtonQuickMatch();
    StepSeconds(0.3f);
    EXPECT_EQ(GameModel::QuickMatchTypeEnum, QuickMatchType::ThreeFullSets);
    EXPECT_EQ(GameModel::SetsCountMax, 2);
    EXPECT_EQ(GameModel::GamesInSetMax, 6);
    EXPECT_FLOAT_EQ(Obj("DifficultySlider")->GetComponent<Slider>()->value(), 0.7f);
    EXPECT_EQ(Shown("TextAIDifficultyValue"), "70%");
    // A format from nowhere is saved but leaves the match as it was; read back, it is the
    // nearest real format.
    menu->_uiQUickMatchSettings->OnSelectMatchType(5);
    EXPECT_EQ(PlayerPrefs::GetInt("QUICK_MATCH_TYPE"), 5);
    EXPECT_EQ(GameModel::QuickMatchType(), 2);
    EXPECT_EQ(GameModel::GamesInSetMax, 6);
    // No arrow has index 5, so none is lit, although the format read back is 2.
    for (GameObject* arrow : menu->_uiQUickMatchSettings->_gameModeArrows) EXPECT_FALSE(arrow->activeSelf());
}

TEST_F(MainMenu, ANewTournamentResetsTheStrengthAndOpensTheTree) {
    ASSERT_TRUE(Engine::Get().HasScene("TournamentIntro"));
    requested.clear();
    TournamentRegistry::EndTournament();
    // Planted away from the middle so that the 0.5 below proves a reset.
    GameModel::SetDifficulty(0.9f);
    OpenMenu();
    Click("ButtonTournament");
    EXPECT_EQ(GameModel::TennisGameMode, TennisGameMode::Tournament);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("DIFFICULTY", -1), 0.5f);
    EXPECT_EQ(Panels(), "UIModeSelect") << "no tournament to continue";
    StepSeconds(0.2f);
    EXPECT_TRUE(TournamentRegistry::TournamentInProgress());
    // Stages count from 0, so this is the first one. The two numbers that follow are the same as
    // for three full sets in a quick match.
    EXPECT_EQ(TournamentRegistry::CurrentStage(), 0);
    EXPECT_EQ(GameModel::SetsCountMax, 2);
    EXPECT_EQ(GameModel::GamesInSetMax, 6);
    EXPECT_EQ(requested, std::vector<std::string>{"TournamentIntro"});
    EXPECT_EQ(Events("Main Menu Button: Tournament"), 1);
}

TEST_F(MainMenu, ARunningTournamentIsContinuedOrStartedAfresh) {
    const struct {
        const char* button;
        int stageAfter;
    } cases[] = {{"ButtonContinue", 2}, {"ButtonNewTournament", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        requested.clear();
        // Written anew for each button, because the first round has already moved the registry and
        // the strength on.
        TournamentRegistry::SetTournamentInProgress(true);
        TournamentRegistry::SetCurrentStage(2);
        GameModel::SetDifficulty(0.9f);
        OpenMenu();
        Click("ButtonTournament");
        // Checked one frame after the click: this panel comes up at once, with no flash to wait
        // for.
        EXPECT_EQ(Panels(), "UITournamentStartContinue");
        EXPECT_EQ(GameModel::TennisGameMode, TennisGameMode::Tournament);
        Click(c.button);
        // Applies to both buttons. Continuing keeps the stage but not the 0.9 planted above.
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("DIFFICULTY", -1), 0.5f);
        StepSeconds(0.2f);
        EXPECT_TRUE(TournamentRegistry::TournamentInProgress());
        EXPECT_EQ(TournamentRegistry::CurrentStage(), c.stageAfter);
        EXPECT_EQ(requested, std::vector<std::string>{"TournamentIntro"});
    }
    EXPECT_EQ(Events("Main Menu Button: StartContinueTournament"), 2);
}

TEST_F(MainMenu, SettingsAreSavedAndReadBack) {
    OpenMenu();
    Click("ButtonSettings");
    StepSeconds(0.25f);
    EXPECT_EQ(Panels(), "UISettings");
    EXPECT_TRUE(flash()->activeSelf());
    // The panel is already there but the flash still lies over it. This click must be lost, so the
    // cycle below starts from Type A.
    Click("ButtonTrail");
    EXPECT_EQ(GameModel::BallTrail(), 0) << "the flash holds pointers while it shows";
    StepSeconds(0.2f);
    EXPECT_FALSE(flash()->activeSelf());
    EXPECT_EQ(Events("Main Menu Button: Settings"), 1);
    EXPECT_EQ(Shown("TextBallTrail"), "Ball Trail: Type A");
    const struct {
        int saved;
        const char* shown;
    } trail[] = {{1, "Ball Trail: Type B"}, {2, "Ball Trail: Off"}, {0, "Ball Trail: Type A"}, {1, "Ball Trail: Type B"}};
    // Four clicks go once round the cycle, 1, 2, 0, and one further to 1. That proves the wrap and
    // leaves a value other than the starting one for the fresh menu to show.
    for (const auto& t : trail) {
        Click("ButtonTrail");
        EXPECT_EQ(GameModel::BallTrail(), t.saved);
        EXPECT_EQ(Shown("TextBallTrail"), t.shown);
    }
    EXPECT_TRUE(GameModel::BirdEnabled());
    EXPECT_TRUE(GameModel::BallPassesThroughPlayer());
    Click("ToggleBirdEnabled");
    EXPECT_EQ(PlayerPrefs::GetInt("BIRD_ENABLED", -1), 0);
    // The default of -1 means the key really has to be stored by now, although its own toggle has
    // not been touched yet.
    EXPECT_EQ(PlayerPrefs::GetInt("BALL_THROUGH_PLAYER", -1), 1);
    Click("ToggleBallPassThroughPlayer");
    EXPECT_EQ(PlayerPrefs::GetInt("BALL_THROUGH_PLAYER", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("ALWAYS_SHOW_TOUCH_CONTROLS", -1), 0) << "off unless asked for";
    Click("ToggleAlwaysShowTouchControls");
    EXPECT_EQ(PlayerPrefs::GetInt("ALWAYS_SHOW_TOUCH_CONTROLS", -1), 1);
    Click("ButtonBack");
    StepSeconds(0.25f);
    EXPECT_EQ(Panels(), "UIModeSelect");
    // Together with the wait above this gives the flash time to go before the menu is loaded
    // again.
    StepSeconds(0.2f);

    // A fresh menu shows what was saved.
    OpenMenu();
    menu->OnButtonSettings();
    StepSeconds(0.45f);
    auto* ui = Obj("UISettings")->GetComponent<SettingsPanelUI>();
    EXPECT_EQ(Shown("TextBallTrail"), "Ball Trail: Type B");
    EXPECT_FALSE(ui->_toggleBirdEnabled->isOn());
    EXPECT_FALSE(ui->_toggleBallPassThroughPlayer->isOn());
    EXPECT_TRUE(ui->_toggleAlwaysShowTouchControls->isOn());
    // Switching back on starts from the restored state, so the toggle and the stored setting must
    // agree after loading.
    Click("ToggleBirdEnabled");
    EXPECT_TRUE(GameModel::BirdEnabled());
}

TEST_F(MainMenu, LeavingAMatchComesBackToTheMenu) {
    GameModel::TennisGameMode = TennisGameMode::QuickMatch;
    ASSERT_TRUE(Engine::Get().LoadSceneNow("GameTennis"));
    StepSeconds(0.3f);
    ASSERT_NE(GameModel::GameManager, nullptr);
    GameModel::GameManager->GoToMainMenu();
    // Nothing here loads the menu by hand. The request is recorded and also carried out, so the
    // active scene can be checked, and the cleared flag shows that the menu has run its start.
    StepSeconds(0.6f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
    ASSERT_NE(GameObject::Find("MainMenuController"), nullptr);
    EXPECT_FALSE(GameModel::StartedFromGameScene);
}

TEST_F(MainMenu, TheBackdropCameraSwaysAndKeepsTheCourtInView) {
    OpenMenu();
    auto* drift = GameObject::FindWithTag("MainCamera")->GetComponent<MenuCameraDrift>();
    ASSERT_NE(drift, nullptr);
    const Vector3 first = drift->transform()->position();
    Time::timeScale = 0.0f;  // a match left paused must not freeze the menu
    // A quarter of the sway is enough to see a clear move, more than 2 units. Since the time scale
    // is 0, the drift cannot depend on scaled time.
    StepSeconds(drift->period * 0.25f);
    Time::timeScale = 1.0f;
    const Vector3 later = drift->transform()->position();
    EXPECT_GT(glm::length(later - first), 2.0f);
    const Vector3 toTarget = Vec3::Normalized(drift->target - later);
    // A dot product of two unit vectors above 0.999 means the camera looks within about 2.6
    // degrees of its target.
    EXPECT_GT(glm::dot(drift->transform()->forward(), toTarget), 0.999f);
}

TEST_F(MainMenu, EveryButtonClicksAsItIsPressed) {
    struct Case {
        const char* open;    // the panel to open first, or nothing
        const char* button;  // the button pressed there
        // Takes the menu as an argument because every case loads a new one. An audio source
        // fetched before the load would belong to the old scene.
        AudioSource* (*source)(MainMenuController*);
    };
    auto menuClick = [](MainMenuController* m) { return m->_buttonSound; };
    auto quickClick = [](MainMenuController* m) { return m->_uiQUickMatchSettings->_buttonSound; };
    auto settingsClick = [](MainMenuController* m) { return m->_uiSettings->GetComponent<SettingsPanelUI>()->_buttonSound; };
    // The back button stands in the settings panel but sounds through the menu's own source,
    // unlike the trail button beside it.
    const Case cases[] = {{nullptr, "ButtonSettings", menuClick},        {nullptr, "ButtonQuickMatch", menuClick},
                          {nullptr, "ButtonQuit", menuClick},            {"ButtonQuickMatch", "ButtonThreeFullSets", quickClick},
                          {"ButtonSettings", "ButtonTrail", settingsClick}, {"ButtonSettings", "ButtonBack", menuClick}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        OpenMenu();
        if (c.open) {
            Click(c.open);
            StepSeconds(0.5f);
        }
        AudioSource* click = c.source(menu);
        ASSERT_NE(click, nullptr);
        // Lets the cue from opening the panel die away. The source has to be silent first, or the
        // check after the click would prove nothing.
        StepSeconds(0.1f);
        EXPECT_FALSE(click->isPlaying());
        Click(c.button);
        EXPECT_TRUE(click->isPlaying()) << "the click cue";
    }
}

// A player's round trip by touch: the settings and back, then QUICK MATCH opens its screen.
TEST_F(MainMenu, AfterTheSettingsAndBackQuickMatchStillOpensItsScreen) {
    OpenMenu();
    Click("ButtonSettings");
    StepSeconds(0.5f);
    Click("ButtonBack");
    StepSeconds(0.6f);
    Click("ButtonQuickMatch");
    StepSeconds(0.5f);
    // A click caught by a flash still covering the menu would not reach the button, and no such
    // event would be logged.
    EXPECT_TRUE(Log::Contains("Main Menu Button: QuickMatch"));
}
