// The first match's and the first training's hint card: shown once per mode, for the controls
// in use, until the player first returns a ball or closes it; the preference store remembers.
#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "core/tennis_court_visuals.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "players/tennis_opponent_ai.h"
#include "players/tennis_training_machine.h"
#include "services/match_recorder.h"
#include "tests/match_support.h"
#include "ui/match_hint_card.h"

// Plays matches and trainings through the shared match fixture and checks when the hint card is
// up, which lines it carries, where it sits and how long it holds back the training machine. The
// tests send strokes through GameModel::OnBallStruck or press the close button, then ask the card
// whether it is shown. Each Start builds the scene again, while the seen flags are kept in the
// preferences and carry over between Starts, so a test that needs the card a second time clears
// its flag first. The pad and touch settings belong to the global Input, so TearDown switches them
// off.
class HintCard : public MatchTest {
protected:
    void TearDown() override {
        Input::SetGamepadConnected(false);
        Input::SetTouchScreen(false);
        MatchTest::TearDown();
    }
    // Looked up at each call, so that after another Start it answers for the new scene's card. The
    // result of Find is used unchecked, so a match must have been started.
    MatchHintCard* Card() { return GameObject::Find("MatchHintCard")->GetComponent<MatchHintCard>(); }
    // The reset lets one test start several matches in turn; the single step gives the card a
    // frame before the test looks at it.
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
    // The opponent's stroke is what turns the player's next one into a return: the same player
    // event just above left the card up.
    GameModel::OnBallStruck.Invoke(BallStriker::Opponent);
    GameModel::OnBallStruck.Invoke(BallStriker::Player);  // sent back
    EXPECT_FALSE(Card()->shown());
    EXPECT_EQ(PlayerPrefs::GetInt(MatchHintCard::MATCH_HINTS_SEEN, 0), 1);

    // The flag stored by the first match must outlive the engine reset inside Start.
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
    // The lost point ends the rally that the machine's ball opened, so the stroke after it must
    // not be paired with that ball.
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
    // A pad outranks a touch screen: the third case has both and expects the pad's lines. Keys are
    // the fallback when neither is there.
    const Case cases[] = {{false, false, "Keys"}, {false, true, "Thumbs"}, {true, true, "Pad"}, {true, false, "Pad"}};
    Start(TennisGameMode::QuickMatch);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        Input::SetGamepadConnected(c.pad);
        Input::SetTouchScreen(c.touch);
        Step(1);  // a pad plugged in mid-match: the card follows
        for (const char* kind : {"Keys", "Thumbs", "Pad"}) {
            GameObject* lines = Card()->_card->transform()->Find("Content")->Find(kind)->gameObject();
            // The comparison goes through std::string because two char pointers would compare
            // addresses. Exactly one block may be active: with touch alone, Thumbs is on while
            // Keys and Pad are off.
            EXPECT_EQ(lines->activeSelf(), std::string(kind) == c.lines) << kind;
        }
    }
}

TEST_F(HintCard, SitsClearOfTheCourtAndTheOpponentOnEveryScreenShape) {
    struct Size {
        int w, h;
    };
    for (const Size size : {Size{1280, 720}, Size{844, 390}, Size{1024, 768}, Size{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        GameModel::SetBool(MatchHintCard::MATCH_HINTS_SEEN, false);
        Start(TennisGameMode::QuickMatch);
        Screen::SetResolution(size.w, size.h, false);
        StepSeconds(0.5f);
        ASSERT_TRUE(Card()->shown());
        const float scale = Canvas::active().front()->scaleFactor();
        const UiRect r = Card()->_card->GetComponent<RectTransform>()->CanvasRect();
        // CanvasRect is in canvas units and the projected points are in pixels, so all four
        // numbers are scaled: at a scale of 1.5, an x of 100 becomes 150.
        const UiRect card{r.x * scale, r.y * scale, r.width * scale, r.height * scale};
        // An empty rectangle would contain no point and let every check below pass.
        ASSERT_GT(card.width, 100.0f);
        int tried = 0;
        auto clear = [&](const Vector3& world, const char* what) {
            const Vector3 p = Camera::main()->WorldToScreenPoint(world, size.w, size.h);
            ++tried;
            // A point behind the camera can still project into the rectangle, so only points with
            // a positive depth count as covered.
            EXPECT_FALSE(p.z > 0 && card.Contains({p.x, p.y})) << what << " at " << p.x << "," << p.y;
        };
        // The lines of the court, all round.
        const TennisCourtVisuals* court = TennisCourtVisuals::Instance;
        const Vector3 a = court->CourtTopLeft->position(), b = court->CourtBottomRight->position();
        // Both ends are included, so t runs from 0 to 1 and the corners are tested too.
        for (int i = 0; i <= 24; ++i) {
            const float t = static_cast<float>(i) / 24.0f;
            clear({Mathf::Lerp(a.x, b.x, t), a.y, a.z}, "the far baseline");
            clear({Mathf::Lerp(a.x, b.x, t), a.y, b.z}, "the near baseline");
            clear({a.x, a.y, Mathf::Lerp(a.z, b.z, t)}, "the left sideline");
            clear({b.x, a.y, Mathf::Lerp(a.z, b.z, t)}, "the right sideline");
        }
        // The opponent from its feet to above its head (where its serve arrow blinks and a lob
        // tops out), wherever it serves from.
        for (Transform* at : {court->OpponentServePosA, court->OpponentServePosB, TennisOpponentAI::Instance->transform()})
            for (float up : {0.0f, 1.0f, 2.0f, 3.0f}) clear(at->position() + Vector3(0, up, 0), "the opponent");
        // 25 steps on each of 4 lines make 100 points, and 3 places at 4 heights make 12; a loop
        // that silently ran short would show here.
        EXPECT_EQ(tried, 100 + 12);
    }
    Screen::Reset(Screen::kStartWidth, Screen::kStartHeight);
}

TEST_F(HintCard, TrainingHoldsItsFirstBallWhileTheCardIsUpForFourSecondsOrUntilClosed) {
    struct Case {
        bool close;
        // Despite the names, these are the earliest and the latest time allowed for the first
        // ball. Closed at once, the ball is due between 0.2 + 0.8 = 1.0 s and 0.2 + 1.8 = 2.0 s,
        // which the bounds hold with a little slack. Left open, it must come within 0.1 s of the 4
        // s hold, so the machine's pause may not be added on top.
        float firstBallBefore, firstBallAfter;
    };
    // Seconds into the scene (the card's first frame): the match starts 0.2 s in, and the
    // machine's own pause before a ball is 0.8 to 1.8 s.
    for (const Case c : {Case{false, 4.0f, 4.1f}, Case{true, 0.8f, 2.05f}}) {
        SCOPED_TRACE(c.close);
        GameModel::SetBool(MatchHintCard::TRAINING_HINTS_SEEN, false);
        Start(TennisGameMode::Training);
        ASSERT_TRUE(Card()->shown());
        if (c.close) GameObject::Find("ButtonCloseHints")->GetComponent<Button>()->onClick.Invoke();
        // Hits are counted from here, so balls recorded earlier do not end the wait.
        const int before = MatchRecorder::HitCount("machine");
        while (MatchRecorder::HitCount("machine") == before && Time::timeSinceLevelLoad < 10.0f) Step(1, 0.02f);
        // If no ball comes, the loop gives up at 10 s, beyond both upper bounds, so a silent
        // machine fails the check too.
        const float t = Time::timeSinceLevelLoad;
        EXPECT_GE(t, c.firstBallBefore);
        EXPECT_LE(t, c.firstBallAfter);
    }
}
