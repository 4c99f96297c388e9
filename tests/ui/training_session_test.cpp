// Training with a goal: the count of balls returned, the run of returns in a row and the best
// run (saved), and the end of a session after its set number of balls with the result panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"
#include "platform/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "match/match_flow.h"
#include "players/autoplay_bot.h"
#include "scenery/tennis_background.h"
#include "services/match_recorder.h"
#include "tests/match_support.h"
#include "ui/game_ui_manager.h"
#include "ui/training_session.h"

class Training : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        saved = TrainingSession::BallsPerSession;
        Engine::Get().onSceneRequested = [this](const std::string& name) { requested.push_back(name); };
    }
    void TearDown() override {
        TrainingSession::BallsPerSession = saved;
        AutoplayBot::Enabled = false;
        Engine::Get().onSceneRequested = nullptr;
        MatchTest::TearDown();
    }
    TrainingSession* Session() { return GameObject::Find("GameUIManager")->GetComponent<TrainingSession>(); }
    // One ball of the machine, as the rally raises it: the machine's stroke, the player's
    // return if there is one, and the point the ball gives where it comes down.
    void Ball(bool returned) {
        GameModel::OnBallStruck.Invoke(BallStriker::Machine);
        if (returned) GameModel::OnBallStruck.Invoke(BallStriker::Player);
        Point(returned);
        StepSeconds(0.1f);
    }
    static std::string Shown(const char* name) { return GameObject::Find(name)->GetComponent<Text>()->text; }
    std::vector<std::string> requested;
    int saved = 20;
};

TEST_F(Training, CountsReturnsAndRunsAndEndsAfterItsBallsWithTheResult) {
    TrainingSession::BallsPerSession = 6;
    PlayerPrefs::SetInt(TrainingSession::BEST_RUN, 2);
    StartMatch(TennisGameMode::Training, 1, 4);
    TrainingSession* s = Session();
    struct BallCase {
        bool returned;
        int run, best;
    };
    const BallCase balls[] = {{true, 1, 2}, {true, 2, 2}, {false, 0, 2}, {true, 1, 2}, {true, 2, 2}, {true, 3, 3}};
    int returned = 0;
    for (const BallCase& b : balls) {
        Ball(b.returned);
        returned += b.returned;
        EXPECT_EQ(s->returned(), returned) << "balls " << s->balls() << " decided " << s->decided();
        EXPECT_EQ(s->run(), b.run);
        EXPECT_EQ(PlayerPrefs::GetInt(TrainingSession::BEST_RUN, 0), b.best) << "the best run is saved as it grows";
    }
    EXPECT_EQ(Shown("Text"), "BALL 6/6   RETURNED 5   RUN 3   BEST 3");
    EXPECT_TRUE(s->finished());
    GameObject* result = GameObject::Find("GameUIManager")->GetComponent<GameUIManager>()->_trainingResultUI;
    EXPECT_FALSE(result->activeSelf());
    StepSeconds(TrainingSession::ResultDelay + 0.1f);
    ASSERT_TRUE(result->activeSelf());
    EXPECT_EQ(Shown("TextReturned"), "Returned 5 of 6");
    EXPECT_EQ(Shown("TextBestRun"), "Best run 3  -  a new best!");
    EXPECT_FLOAT_EQ(Time::timeScale, 0.0f) << "the machine holds still behind the panel";
    const int machine = MatchRecorder::HitCount("machine");
    StepSeconds(5.0f);
    EXPECT_EQ(MatchRecorder::HitCount("machine"), machine);

    // RETRY starts a fresh session; the best run stays.
    result->transform()->Find("Panel/ButtonRetry")->gameObject()->GetComponent<Button>()->onClick.Invoke();
    Step(1);
    StepSeconds(0.3f);
    EXPECT_EQ(Session()->returned(), 0);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(TrainingSession::BestRun(), 3);
}

TEST_F(Training, AReturnCalledOutIsAMissAndItsLatePointDecidesNothingElse) {
    TrainingSession::BallsPerSession = 5;
    StartMatch(TennisGameMode::Training, 1, 4);
    TrainingSession* s = Session();
    Ball(true);
    // Returned, but out: the call comes first, the point 2 s later, after the next serve.
    GameModel::OnBallStruck.Invoke(BallStriker::Machine);
    GameModel::OnBallStruck.Invoke(BallStriker::Player);
    GameModel::OnBallOut.Invoke(false);
    EXPECT_EQ(s->run(), 0);
    GameModel::OnBallStruck.Invoke(BallStriker::Machine);  // the next ball is on its way
    Point(false);                                          // the out ball's point
    EXPECT_EQ(s->decided(), 2) << "the point belonged to the ball called out";
    GameModel::OnBallStruck.Invoke(BallStriker::Player);
    GameModel::OnBallStruck.Invoke(BallStriker::Machine);  // met by the machine: returned
    EXPECT_EQ(s->returned(), 2);
    EXPECT_EQ(s->decided(), 3);
}

TEST_F(Training, APlayedSessionEndsAfterItsBallsAndTheMenuLeaves) {
    // The bot plays the balls as a player would; the session ends after the last of them.
    TrainingSession::BallsPerSession = 4;
    AutoplayBot::Enabled = true;
    StartMatch(TennisGameMode::Training, 1, 4);
    const int machineBefore = MatchRecorder::HitCount("machine");
    const int finished = TrainingSession::sessionsFinished;
    for (int i = 0; i < 60 * 60 && TrainingSession::sessionsFinished == finished; ++i) Step(1);
    ASSERT_EQ(TrainingSession::sessionsFinished, finished + 1);
    TrainingSession* s = Session();
    EXPECT_EQ(s->balls(), 4);
    EXPECT_EQ(MatchRecorder::HitCount("machine") - machineBefore, 4) << "one ball for each machine stroke";
    EXPECT_LE(s->returned(), 4);
    EXPECT_LE(TrainingSession::BestRun(), s->returned());
    StepSeconds(TrainingSession::ResultDelay + 0.1f);
    GameObject* result = GameObject::Find("GameUIManager")->GetComponent<GameUIManager>()->_trainingResultUI;
    ASSERT_TRUE(result->activeSelf());
    result->transform()->Find("Panel/ButtonMainMenu")->gameObject()->GetComponent<Button>()->onClick.Invoke();
    StepSeconds(0.6f);
    EXPECT_EQ(requested.back(), "MainMenu");
}

TEST_F(Training, RetryKeepsTrainingsOneCourtWhileAMatchAgainGetsANewBackground) {
    struct Case {
        TennisGameMode mode;
        bool keeps;
    };
    for (const Case c : {Case{TennisGameMode::Training, true}, Case{TennisGameMode::QuickMatch, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        TennisBackground::SelectIndex(0);
        StartMatch(c.mode, 1, 4);
        bool changed = false;
        // Ten replays: a random pick keeps background 0 ten times running once in ten billion.
        for (int i = 0; i < 10; ++i) {
            GameModel::GameManager->OnButtonReplayMatch();
            StepSeconds(0.3f);
            changed = changed || TennisBackground::index() != 0;
        }
        EXPECT_EQ(changed, !c.keeps);
    }
}

TEST_F(Training, TheCountsPanelHoldsItsLongestLine) {
    // A best run in three figures and a session of a hundred balls, all returned.
    PlayerPrefs::SetInt(TrainingSession::BEST_RUN, 100);
    TrainingSession::BallsPerSession = 100;
    StartMatch(TennisGameMode::Training, 1, 4);
    for (int i = 0; i < 99; ++i) Ball(true);
    Text* count = GameObject::Find("TrainingCount")->transform()->Find("Text")->gameObject()->GetComponent<Text>();
    ASSERT_NE(count->text.find("BEST 100"), std::string::npos) << count->text;
    const float panel = GameObject::Find("TrainingCount")->GetComponent<RectTransform>()->sizeDelta.x;
    EXPECT_GT(count->PreferredSize().x, TrainingSession::kCounterMinWidth - 2 * TrainingSession::kCounterPadding)
        << "the line is longer than the least panel holds";
    EXPECT_LE(count->PreferredSize().x + 2 * TrainingSession::kCounterPadding, panel + 0.5f) << count->text;
}
