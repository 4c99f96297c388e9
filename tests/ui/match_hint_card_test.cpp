// The first match's and the first training's hint card: shown once per mode, for the controls
// in use, until the player first returns a ball or closes it; the preference store remembers.
#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "tests/match_support.h"
#include "ui/match_hint_card.h"

class HintCard : public MatchTest {
protected:
    void TearDown() override {
        Input::SetGamepadConnected(false);
        Input::SetTouchScreen(false);
        MatchTest::TearDown();
    }
    MatchHintCard* Card() { return GameObject::Find("MatchHintCard")->GetComponent<MatchHintCard>(); }
    void Start(TennisGameMode mode) {
        Engine::Get().Reset();
        StartMatch(mode, 1, 4);
        Step(1);
    }
};

TEST_F(HintCard, ShowsInTheFirstMatchUntilTheFirstReturnedBallAndNotAgain) {
    Start(TennisGameMode::QuickMatch);
    ASSERT_TRUE(Card()->shown());
    GameModel::OnBallStruck.Invoke(BallStriker::Player);  // the serve: no return yet
    EXPECT_TRUE(Card()->shown());
    GameModel::OnBallStruck.Invoke(BallStriker::Opponent);
    GameModel::OnBallStruck.Invoke(BallStriker::Player);  // sent back
    EXPECT_FALSE(Card()->shown());
    EXPECT_EQ(PlayerPrefs::GetInt(MatchHintCard::MATCH_HINTS_SEEN, 0), 1);

    Start(TennisGameMode::QuickMatch);
    EXPECT_FALSE(Card()->shown()) << "a second match starts without it";
    Start(TennisGameMode::Tournament);
    EXPECT_FALSE(Card()->shown()) << "nor does a tournament match";
    Start(TennisGameMode::Training);
    EXPECT_TRUE(Card()->shown()) << "the first training has its own";
}

TEST_F(HintCard, ALostPointIsNoReturnAndClosingTheCardRemembersIt) {
    Start(TennisGameMode::Training);
    GameModel::OnBallStruck.Invoke(BallStriker::Machine);
    Point(false);  // the ball went by
    GameModel::OnBallStruck.Invoke(BallStriker::Player);  // a stroke with no ball coming
    EXPECT_TRUE(Card()->shown());
    GameObject::Find("ButtonCloseHints")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(Card()->shown());
    Start(TennisGameMode::Training);
    EXPECT_FALSE(Card()->shown());
    EXPECT_EQ(PlayerPrefs::GetInt(MatchHintCard::MATCH_HINTS_SEEN, 0), 0) << "the match's card is still to come";
}

TEST_F(HintCard, SpeaksOfTheControlsInUse) {
    struct Case {
        bool pad, touch;
        const char* lines;
    };
    const Case cases[] = {{false, false, "Keys"}, {false, true, "Thumbs"}, {true, true, "Pad"}, {true, false, "Pad"}};
    Start(TennisGameMode::QuickMatch);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        Input::SetGamepadConnected(c.pad);
        Input::SetTouchScreen(c.touch);
        Step(1);  // a pad plugged in mid-match: the card follows
        for (const char* kind : {"Keys", "Thumbs", "Pad"}) {
            GameObject* lines = Card()->_card->transform()->Find(kind)->gameObject();
            EXPECT_EQ(lines->activeSelf(), std::string(kind) == c.lines) << kind;
        }
    }
}
