// The rating request in the menu: one launch counted per process, the conditions that open the
// window, and the answers that start the count again.
#include <gtest/gtest.h>

#include "platform/player_prefs.h"
#include "platform/ui/button.h"
#include "services/ask_for_review_ui.h"
#include "platform/url_opener.h"
#include "tests/ui/ui_test_support.h"

class ReviewPrompt : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        PlayerPrefs::SetInt("AGREED_START_POLICY", 1);
        AskForReviewUI::wonMatchSinceAsked = true;  // back from a won match, unless a case says not
    }
    void TearDown() override {
        AskForReviewUI::wonMatchSinceAsked = false;
        HudTest::TearDown();
    }
    // A new launch that opens the menu and waits past the longest delay.
    AskForReviewUI* Launch() {
        AskForReviewUI::didLogLaunch = false;
        EXPECT_TRUE(Engine::Get().LoadSceneNow("MainMenu"));
        StepSeconds(0.7f);
        return GameObject::Find("ReviewCanvas")->GetComponent<AskForReviewUI>();
    }
    static int OtherDay() { return AskForReviewUI::DayOfMonth() % 28 + 1; }
};

TEST_F(ReviewPrompt, OpensOnlyAfterAWonMatchPastTheSecondLaunchOnANewDayOnceAgreed) {
    struct Case {
        int counterBefore;
        int agreed;
        bool askedToday;
        bool wonMatch;
        bool opens;
    } cases[] = {{1, 1, false, true, true},   {0, 1, false, true, false}, {1, 0, false, true, false},
                 {1, 1, true, true, false},   {-2, 1, false, true, false},
                 {1, 1, false, false, false}};  // at launch, before any play
    for (const Case& c : cases) {
        AskForReviewUI::wonMatchSinceAsked = c.wonMatch;
        PlayerPrefs::SetInt("LAUNCH_COUNTER", c.counterBefore);
        PlayerPrefs::SetInt("AGREED_START_POLICY", c.agreed);
        PlayerPrefs::SetInt("DAY_SHOWN_REVIEW", c.askedToday ? AskForReviewUI::DayOfMonth() : OtherDay());
        AskForReviewUI* review = Launch();
        EXPECT_EQ(PlayerPrefs::GetInt("LAUNCH_COUNTER", 99), c.counterBefore + 1);
        EXPECT_EQ(review->_window->activeSelf(), c.opens) << c.counterBefore << " " << c.agreed << " " << c.askedToday;
        if (c.opens) {
            EXPECT_EQ(PlayerPrefs::GetInt("DAY_SHOWN_REVIEW", 0), AskForReviewUI::DayOfMonth());
            EXPECT_FALSE(AskForReviewUI::wonMatchSinceAsked) << "asked once per win";
        }
    }
}

TEST_F(ReviewPrompt, ALaunchCountsOnceHoweverOftenTheMenuOpens) {
    Launch();
    EXPECT_TRUE(Engine::Get().LoadSceneNow("MainMenu"));
    Step(1);
    EXPECT_EQ(PlayerPrefs::GetInt("LAUNCH_COUNTER", 99), 0);
}

TEST_F(ReviewPrompt, EitherAnswerStartsTheCountAgainAndRatingOpensTheStorePage) {
    for (const char* answer : {"ButtonNotNow", "ButtonRate"}) {
        AskForReviewUI::wonMatchSinceAsked = true;
        PlayerPrefs::SetInt("LAUNCH_COUNTER", 5);
        PlayerPrefs::SetInt("DAY_SHOWN_REVIEW", OtherDay());
        AskForReviewUI* review = Launch();
        ASSERT_TRUE(review->_window->activeSelf());
        Tap(GameObject::Find(answer)->GetComponent<Button>());
        EXPECT_FALSE(review->_window->activeSelf()) << answer;
        EXPECT_EQ(PlayerPrefs::GetInt("LAUNCH_COUNTER", 99), -2) << answer;
    }
    EXPECT_EQ(UrlOpener::lastUrl(), "market://details?id=" + Application::identifier);
}
