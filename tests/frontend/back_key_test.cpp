// The device's back key (Escape, a pad's Back) on every screen: it closes the open dialog or
// panel, resumes from the pause screen, pauses a match, leaves the shop and, on the main menu,
// asks whether to quit. One press does one thing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "customization/character_customization_controller.h"
#include "frontend/main_menu_controller.h"
#include "frontend/quick_match_settings_ui.h"
#include "match/match_flow.h"
#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "services/ask_for_review_ui.h"
#include "services/privacy_policy.h"
#include "tests/frontend/front_end_test_support.h"
#include "ui/game_paused_ui.h"
#include "ui/game_ui.h"
#include "ui/game_ui_manager.h"
#include "ui/notification_window.h"

// Each test loads a scene, opens something by calling its controller, sends one press through
// Escape() and checks what is left showing. Where the press may change scene, the answer is read
// from `requested`, the list the base fixture fills; Load() empties it so that what it holds
// afterwards comes from the presses. Panels are looked up by object name or through the
// controllers' own fields, so a scene has to be loaded before any of the helpers is used.
class BackKey : public FrontEndTest {
protected:
    // Loading a scene is itself recorded as a request, so the list is emptied after the two frames
    // the scene gets to start up. A failed load returns from this helper alone; the calling test
    // runs on.
    void Load(const char* scene) {
        ASSERT_TRUE(Engine::Get().LoadSceneNow(scene));
        Step(2);
        requested.clear();
    }

public:
    // The key is down for a single frame, so one call is one press. The half second afterwards
    // also lets short delays run out, which is why some checks follow a press directly.
    void Escape() {
        Input::SetKey(KeyCode::Escape, true);
        Step(1);
        Input::SetKey(KeyCode::Escape, false);
        StepSeconds(0.5f);  // past any flash between panels
    }
    // A null object counts as not showing. A negative check therefore passes for an object that
    // does not exist as well as for a hidden one.
    static bool Shows(GameObject* o) { return o && o->activeInHierarchy(); }
    static GameObject* Named(const char* name) { return GameObject::Find(name); }
    MainMenuController* Menu() { return Named("MainMenuController")->GetComponent<MainMenuController>(); }
    PrivacyPolicy* Privacy() { return Named("PrivacyPolicy")->GetComponent<PrivacyPolicy>(); }
};

TEST_F(BackKey, OnTheMainMenuClosesWhatIsOpenOrAsksWhetherToQuit) {
    struct Case {
        const char* open;                     // what is open before the press
        std::function<void(BackKey&)> setUp;
        std::function<bool(BackKey&)> after;  // what the press leaves
    };
    const Case cases[] = {
        {"the mode select", [](BackKey&) {},
         [](BackKey& t) { return Shows(t.Menu()->_quitDialog) && Shows(t.Menu()->_uiModeSelect); }},
        {"the quit question", [](BackKey& t) { t.Menu()->OnButtonQuit(); },
         [](BackKey& t) { return !Shows(t.Menu()->_quitDialog) && Shows(t.Menu()->_uiModeSelect); }},
        {"the quick-match panel", [](BackKey& t) { t.Menu()->SetUIQuickMatchSettings(); },
         [](BackKey& t) { return Shows(t.Menu()->_uiModeSelect) && !Shows(t.Menu()->_uiQUickMatchSettings->gameObject()); }},
        {"the settings", [](BackKey& t) { t.Menu()->SetUISettings(); },
         [](BackKey& t) { return Shows(t.Menu()->_uiModeSelect) && !Shows(t.Menu()->_uiSettings); }},
        {"the tournament question", [](BackKey& t) { t.Menu()->SetUIStartContinueTournament(); },
         [](BackKey& t) { return Shows(t.Menu()->_uiModeSelect) && !Shows(t.Menu()->_uiTournamentStartContinue); }},
        {"the privacy panel", [](BackKey& t) { t.Privacy()->ActivatePolicyGUI(); },
         [](BackKey& t) { return !Shows(t.Privacy()->_UI) && !Shows(t.Menu()->_quitDialog); }},
        {"the withdraw question", [](BackKey& t) {
             // The question lies over the privacy panel, so two things are open here. The press
             // may take just the upper one, and the panel must still show afterwards.
             t.Privacy()->ActivatePolicyGUI();
             t.Privacy()->OnButtonOptOut2021();
         },
         [](BackKey& t) { return !Shows(t.Privacy()->_optOutDialog2021) && Shows(t.Privacy()->_UI); }},
        {"the rating request", [](BackKey&) { Named("ReviewCanvas")->GetComponent<AskForReviewUI>()->OpenWindow(); },
         [](BackKey& t) { return !Shows(Named("ReviewCanvas")->GetComponent<AskForReviewUI>()->_window) &&
                                 !Shows(t.Menu()->_quitDialog); }},
    };
    // The menu is loaded anew for each case, so a dialog left open by one case cannot take the
    // next one's press.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        Load("MainMenu");
        c.setUp(*this);
        Step(1);
        Escape();
        EXPECT_TRUE(c.after(*this));
        // Holds for the first case too: there the press raises the question but must not quit by
        // itself.
        EXPECT_FALSE(Engine::Get().quitRequested);
    }
}

TEST_F(BackKey, TheQuitQuestionQuitsOnlyWhenConfirmed) {
    Load("MainMenu");
    // Taken from the controller's field while the dialog is still hidden, then used again once the
    // press has shown it.
    GameObject* quit = Menu()->_quitDialog;
    Escape();
    ASSERT_TRUE(Shows(quit));
    EXPECT_EQ(quit->transform()->FindDeep("Message")->gameObject()->GetComponent<Text>()->text, MainMenuController::kQuitSaved);
    quit->transform()->Find("Card/ButtonConfirm")->gameObject()->GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(Engine::Get().quitRequested);
}

TEST_F(BackKey, BeforeThePolicyIsAcceptedItAsksWhetherToQuit) {
    // Undoes the acceptance written by the base SetUp. It has to come before Load, whose frames
    // already bring up the start policy.
    PlayerPrefs::SetInt("AGREED_START_POLICY", 0);
    Load("Privacy");
    ASSERT_TRUE(Shows(Privacy()->_startPolicy));
    Escape();
    EXPECT_TRUE(Shows(Named("QuitDialog")));
    // The second press answers the question with no. The policy below stays, so the back key is no
    // way round accepting it.
    Escape();
    EXPECT_FALSE(Shows(Named("QuitDialog")));
    EXPECT_TRUE(Shows(Privacy()->_startPolicy));
}

TEST_F(BackKey, InTheShopEndsTypingClosesTheMessageOrLeaves) {
    Load("CharacterCustomization");
    auto* shop = CharacterCustomizationController::Instance;
    StepSeconds(0.6f);
    shop->_inputFieldName->ActivateInputField();
    Escape();
    EXPECT_FALSE(shop->_inputFieldName->isFocused());
    EXPECT_TRUE(requested.empty()) << "the first press only ends the typing";

    auto* note = Named("NotificationWindow")->GetComponent<NotificationWindow>();
    note->ShowNotification("Not enough gold :(");
    // The window that opens and closes is a separate object from the NotificationWindow that owns
    // it, so its own active flag is the one to watch.
    GameObject* window = note->_window;
    ASSERT_TRUE(window->activeSelf());
    Escape();
    EXPECT_FALSE(window->activeSelf());
    EXPECT_TRUE(requested.empty());

    Escape();
    // With the half second inside Escape() this gives the shop 1.5 seconds to ask for the menu.
    StepSeconds(1.0f);
    // Comparing the whole list also proves that the menu was asked for once and that nothing else
    // was.
    EXPECT_EQ(requested, std::vector<std::string>{"MainMenu"});
}

TEST_F(BackKey, InAMatchPausesResumesAndClosesTheLeaveQuestion) {
    GameModel::TennisGameMode = TennisGameMode::QuickMatch;
    Load("GameTennis");
    StepSeconds(0.5f);
    MatchFlow* gm = GameModel::GameManager;
    ASSERT_NE(gm, nullptr);
    GameObject* paused = gm->_gameUIManager->_gamePausedUI->gameObject();
    Escape();
    EXPECT_TRUE(Shows(paused));
    // Game time stands still from here, yet the next presses must still be handled, or the pause
    // screen could not be left by key.
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f);

    // MAIN MENU asks first; the back key takes the question away, and then resumes.
    paused->transform()->Find("Panel/ButtonMainMenu")->gameObject()->GetComponent<Button>()->onClick.Invoke();
    GameObject* leave = Named("LeaveDialog");
    ASSERT_TRUE(Shows(leave));
    Escape();
    EXPECT_FALSE(Shows(leave));
    EXPECT_TRUE(Shows(paused));
    Escape();
    EXPECT_FALSE(Shows(paused));
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_TRUE(requested.empty());

    // Leaving for real: the question's LEAVE goes to the menu.
    gm->OnButtonPause();
    // `leave` still points to the dialog found earlier: closing it hid the object, and this click
    // shows the same one again.
    paused->transform()->Find("Panel/ButtonMainMenu")->gameObject()->GetComponent<Button>()->onClick.Invoke();
    leave->transform()->Find("Card/ButtonConfirm")->gameObject()->GetComponent<Button>()->onClick.Invoke();
    StepSeconds(0.6f);
    EXPECT_EQ(requested, std::vector<std::string>{"MainMenu"});
}

TEST_F(BackKey, OnTheTrainingResultGoesToTheMenu) {
    GameModel::TennisGameMode = TennisGameMode::Training;
    Load("GameTennis");
    StepSeconds(0.5f);
    // Opens the result panel directly, with no training played to its end.
    GameModel::GameManager->_gameUIManager->SetTrainingResultUI();
    Escape();
    StepSeconds(0.6f);
    EXPECT_EQ(requested, std::vector<std::string>{"MainMenu"});
}
