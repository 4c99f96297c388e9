// The rating request in the menu: one launch counted per process, the conditions that open the
// window, and the answers that start the count again.
#include <gtest/gtest.h>

#include "platform/player_prefs.h"
#include "platform/ui/button.h"
#include "services/ask_for_review_ui.h"
#include "platform/url_opener.h"
#include "tests/ui/ui_test_support.h"

// Opens the menu as if in a new launch and checks when the rating window appears, how the launch
// counter moves and what the two answers do. The counter, the day last shown and the policy answer
// are kept in PlayerPrefs, so a test writes them first, calls Launch, then reads the window and
// the stored values.
class ReviewPrompt : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        PlayerPrefs::SetInt("AGREED_START_POLICY", 1);
    }
    // A new launch that opens the menu and waits past the longest delay.
    AskForReviewUI* Launch() {
        // Cleared so that the next menu load counts as a new launch.
        AskForReviewUI::didLogLaunch = false;
        EXPECT_TRUE(Engine::Get().LoadSceneNow("MainMenu"));
        StepSeconds(0.7f);
        return GameObject::Find("ReviewCanvas")->GetComponent<AskForReviewUI>();
    }
    // A valid day that is never today: 5 gives 6, 28 gives 1 and 31 gives 4.
    static int OtherDay() { return AskForReviewUI::DayOfMonth() % 28 + 1; }
};

TEST_F(ReviewPrompt, OpensOnlyPastTheSecondLaunchOnANewDayOnceAgreed) {
    // The launch adds one before the check: 1 becomes 2 and opens, 0 becomes 1 and does not. The
    // third and fourth cases each spoil one other condition.
    struct Case {
        int counterBefore;
        int agreed;
        bool askedToday;
        bool opens;
    } cases[] = {{1, 1, false, true}, {0, 1, false, false}, {1, 0, false, false}, {1, 1, true, false}, {-2, 1, false, false}};
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("LAUNCH_COUNTER", c.counterBefore);
        PlayerPrefs::SetInt("AGREED_START_POLICY", c.agreed);
        PlayerPrefs::SetInt("DAY_SHOWN_REVIEW", c.askedToday ? AskForReviewUI::DayOfMonth() : OtherDay());
        AskForReviewUI* review = Launch();
        // The default of 99 makes a missing key fail the check.
        EXPECT_EQ(PlayerPrefs::GetInt("LAUNCH_COUNTER", 99), c.counterBefore + 1);
        EXPECT_EQ(review->_window->activeSelf(), c.opens) << c.counterBefore << " " << c.agreed << " " << c.askedToday;
        if (c.opens) {
            EXPECT_EQ(PlayerPrefs::GetInt("DAY_SHOWN_REVIEW", 0), AskForReviewUI::DayOfMonth());
        }
    }
}

TEST_F(ReviewPrompt, ALaunchCountsOnceHoweverOftenTheMenuOpens) {
    Launch();
    EXPECT_TRUE(Engine::Get().LoadSceneNow("MainMenu"));
    Step(1);
    // One launch takes a fresh counter to 0; counting the second menu load as well would give 1.
    EXPECT_EQ(PlayerPrefs::GetInt("LAUNCH_COUNTER", 99), 0);
}

TEST_F(ReviewPrompt, EitherAnswerStartsTheCountAgainAndRatingOpensTheStorePage) {
    for (const char* answer : {"ButtonNotNow", "ButtonRate"}) {
        PlayerPrefs::SetInt("LAUNCH_COUNTER", 5);
        PlayerPrefs::SetInt("DAY_SHOWN_REVIEW", OtherDay());
        AskForReviewUI* review = Launch();
        ASSERT_TRUE(review->_window->activeSelf());
        Tap(GameObject::Find(answer)->GetComponent<Button>());
        EXPECT_FALSE(review->_window->activeSelf()) << answer;
        // From -2 the next launches count -1, 0, 1 and 2, so the fourth is the first that can ask
        // again.
        EXPECT_EQ(PlayerPrefs::GetInt("LAUNCH_COUNTER", 99), -2) << answer;
    }
    // ButtonRate is tapped last, so the last opened address is the one it requested.
    EXPECT_EQ(UrlOpener::lastUrl(), "market://details?id=" + Application::identifier);
}
