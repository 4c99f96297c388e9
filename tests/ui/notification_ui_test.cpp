// The announcement banner: every text with its font size, icon and sound, the 2 s hide, and
// silence in training.
#include <gtest/gtest.h>

#include <memory>

#include "core/enemy_tennis_player_info.h"
#include "platform/animation/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/sounds_controller.h"
#include "tests/ui/ui_test_support.h"
#include "ui/notification_ui.h"

// Drives the announcement banner by calling its display methods directly and reading back the
// text, icon and sound counters they leave. The fixture starts a quick match and keeps pointers to
// the live banner and sound controller; the tests write the match's score in place before
// announcing. One test walks a table of announcements without stepping time, one steps time to
// check when the banner hides, and one switches the mode to training and expects no banner and no
// sound.
class Announcements : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        StartMatch(TennisGameMode::QuickMatch, 2, 6);
        // Set after the match has started, so the banners tested name "Nadia" whatever opponent
        // the start left.
        GameModel::OpponentInfo = std::make_shared<EnemyTennisPlayerInfo>("Nadia");
        note = NotificationUI::Instance;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use both
        // pointers without checking them.
        ASSERT_NE(note, nullptr);
        sounds = GameModel::SoundsController;
        ASSERT_NE(sounds, nullptr);
    }
    // Writes into the running match's score, which the banner reads when it composes its text.
    // Score(6, 6, true) fills only the tie-break points and leaves the ordinary points at zero.
    void Score(int p1, int p2, bool tieBreak = false) {
        TennisScore& s = score();
        // Clears the whole score first, so that no points or tie-break flag from an earlier row
        // reach the next one.
        s = TennisScore{};
        s.TieBreak = tieBreak;
        (tieBreak ? s.TieBreakPointsPlayer1 : s.PointsPlayer1) = p1;
        (tieBreak ? s.TieBreakPointsPlayer2 : s.PointsPlayer2) = p2;
    }
    // The icon shown, or "" when hidden.
    std::string Icon() {
        const Image* img = note->_imageAward;
        return img->gameObject()->activeSelf() && img->sprite ? img->sprite->name : "";
    }
    NotificationUI* note = nullptr;
    SoundsController* sounds = nullptr;
};

TEST_F(Announcements, TextSizeIconAndSoundOfEveryAnnouncement) {
    enum Op { ScoreOp, Game, Set, Match, Out, TieBreakStart, Invasion };
    struct Case {
        Op op;
        bool player1won;
        // Points set before the call. They decide the text in the ScoreOp rows, where 3 and 3 give
        // "Deuce!" but 4 and 3 an advantage; the other rows leave them at zero.
        int p1, p2;
        bool tieBreak;
        const char* text;
        int size;
        const char* icon;
        // Expected increase of each sound counter over this one announcement, not its total.
        int wonPoint, wonRound;
    } cases[] = {
        {ScoreOp, true, 1, 0, false, "15:0", 60, "Checkmark", 1, 0},
        {ScoreOp, false, 1, 2, false, "15:30", 60, "FailedMark", 0, 0},
        {ScoreOp, true, 3, 3, false, "Deuce!", 60, "Checkmark", 1, 0},
        {ScoreOp, true, 4, 3, false, "Player1's\nAdvantage", 40, "Checkmark", 1, 0},
        {ScoreOp, false, 3, 4, false, "Nadia's\nAdvantage", 40, "FailedMark", 0, 0},
        {ScoreOp, true, 6, 6, true, "6:6", 60, "Checkmark", 1, 0},  // tie-break points, never "Deuce!"
        {ScoreOp, false, 3, 5, true, "3:5", 60, "FailedMark", 0, 0},
        {Game, true, 0, 0, false, "Player1 Won\nthe Game!", 30, "WonGame", 0, 1},
        {Game, false, 0, 0, false, "Nadia Won\nthe Game!", 30, "", 0, 0},
        {Set, true, 0, 0, false, "Player1 Won\nthe Set!", 30, "WonSet", 0, 1},
        {Set, false, 0, 0, false, "Nadia Won\nthe Set!", 30, "", 0, 0},
        {Match, true, 0, 0, false, "Player1 Won\nthe Match!", 30, "WonMatch", 0, 1},
        {Match, false, 0, 0, false, "Nadia Won\nthe Match!", 30, "", 0, 0},
        {Out, true, 0, 0, false, "Out Nadia", 30, "Checkmark", 1, 0},  // the opponent's shot went out
        {Out, false, 0, 0, false, "Out Player1", 30, "FailedMark", 0, 0},
        {TieBreakStart, true, 0, 0, false, "Tie Break!", 30, "", 0, 0},
        {Invasion, true, 0, 0, false, "Court Invasion!", 30, "", 0, 0},
    };
    for (const auto& c : cases) {
        Score(c.p1, c.p2, c.tieBreak);
        // Starting from a visible checkmark, a row that expects "" passes only if the announcement
        // itself takes the icon away.
        note->SetAwardImage(note->_spriteCheckmark);  // whatever the last one showed
        // A copy, not a reference: the counters run on through the table, so each row compares
        // against its own starting values.
        const SoundsController::Counts before = sounds->played;
        switch (c.op) {
            case ScoreOp: note->DisplayScore(c.player1won); break;
            case Game: note->DisplayPlayerWonGame(c.player1won); break;
            case Set: note->DisplayPlayerWonSet(c.player1won); break;
            case Match: note->DisplayPlayerWonMatch(c.player1won); break;
            case Out: note->BallOut(c.player1won); break;
            case TieBreakStart: note->DisplayTieBreakStart(); break;
            case Invasion: note->OnCourtInvasion(); break;
        }
        EXPECT_TRUE(note->_scoreUI->activeSelf()) << c.text;
        EXPECT_EQ(note->_scoreText->text, c.text);
        // Read on one line (the log, the events), no banner shows a doubled space.
        for (const char* gap : {"  ", " \n", "\n "}) EXPECT_EQ(note->_scoreText->text.find(gap), std::string::npos) << c.text;
        EXPECT_EQ(note->_scoreText->fontSize, c.size) << c.text;
        EXPECT_EQ(Icon(), c.icon) << c.text;
        EXPECT_EQ(sounds->played.wonPoint - before.wonPoint, c.wonPoint) << c.text;
        EXPECT_EQ(sounds->played.wonRound - before.wonRound, c.wonRound) << c.text;
    }
}

TEST_F(Announcements, EachAnnouncementStaysItsFullTwoSecondsAndPlaysTheBannerAnimation) {
    Score(1, 0);
    note->DisplayScore(true);
    EXPECT_FLOAT_EQ(note->_animator->speed, 0.5f);
    EXPECT_TRUE(note->_animator->GetCurrentAnimatorStateInfo(0).IsName("FullScreenScore"));
    StepSeconds(1.0f);
    note->OnCourtInvasion();  // replaces the text and gets its own 2 s
    EXPECT_EQ(note->_scoreText->text, "Court Invasion!");
    StepSeconds(1.9f);
    EXPECT_TRUE(note->_scoreUI->activeSelf()) << "0.9 s past the first announcement's time";
    EXPECT_EQ(note->_scoreText->text, "Court Invasion!");
    // Now 2.1 s after the second announcement, so its own hide has come due.
    StepSeconds(0.2f);
    EXPECT_FALSE(note->_scoreUI->activeSelf());
}

TEST_F(Announcements, TrainingIsSilent) {
    // Switched only now, after SetUp has started a quick match, so the same banner is tested with
    // nothing but the mode changed.
    GameModel::TennisGameMode = TennisGameMode::Training;
    const SoundsController::Counts before = sounds->played;
    Score(4, 3);
    note->DisplayScore(true);
    note->DisplayPlayerWonGame(true);
    note->DisplayPlayerWonSet(true);
    note->DisplayPlayerWonMatch(true);
    note->BallOut(true);
    note->DisplayTieBreakStart();
    note->OnCourtInvasion();
    // No time has been stepped since the first call, so a banner that had come up would still be
    // showing here rather than already hidden by its 2 s limit.
    EXPECT_FALSE(note->_scoreUI->activeSelf());
    EXPECT_EQ(sounds->played.wonPoint, before.wonPoint);
    EXPECT_EQ(sounds->played.wonRound, before.wonRound);
}
