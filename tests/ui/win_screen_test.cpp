// The win screen names the player and moves on to the ladder after its time; the message
// window shows and closes.
#include <gtest/gtest.h>

#include "content/scenes/player_win_match_animation_scene.h"
#include "platform/game_object.h"
#include "platform/ui/text.h"
#include "tests/match_support.h"
#include "ui/notification_window.h"
#include "ui/win_animation_controller.h"

// Runs the win scene and the message window on the match fixture, stepping game time and reading
// back texts, scene names and active flags. One test loads the registered win scene and checks it
// on either side of its timed exit. The other builds a window by hand inside a scene, wires it
// before the first step, then opens and closes it.
class WinScreen : public MatchTest {};

TEST_F(WinScreen, NamesThePlayerThenShowsTheLadder) {
    GameModel::SetPlayerName("Ada");
    RegisterPlayerWinMatchAnimationScene();  // other suites stand a blank scene in under this name
    ASSERT_TRUE(Engine::Get().LoadSceneNow("PlayerWinMatchAnimation"));
    Step(1);
    auto* win = GameObject::Find("Canvas")->GetComponent<WinAnimationController>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->_text->text, "Ada WON");
    // The two waits bracket the change of scene: after 5.9 s the win screen must still be up, and
    // 0.2 s later the ladder must have replaced it.
    StepSeconds(5.9f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "PlayerWinMatchAnimation");
    StepSeconds(0.2f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "TournamentIntro");
}

TEST_F(WinScreen, MessageWindowShowsAndClosesOnOk) {
    NotificationWindow* note = nullptr;
    LoadScene("Shop", [&] {
        GameObject* o = GameObject::Create("NotificationWindow");
        note = o->AddComponent<NotificationWindow>();
        note->_window = GameObject::Create("Window", o->transform());
        note->_notificationText = GameObject::Create("Text", note->_window->transform())->AddComponent<Text>();
    });
    Step(1);
    EXPECT_EQ(NotificationWindow::Instance, note);
    // The test itself never hides the window; it must be closed before anything is announced.
    EXPECT_FALSE(note->_window->activeSelf());
    note->ShowNotification("Not enough gold");
    EXPECT_TRUE(note->_window->activeSelf());
    EXPECT_EQ(note->_notificationText->text, "Not enough gold");
    note->OnButtonOk();
    EXPECT_FALSE(note->_window->activeSelf());
}
