/*
 * Builds each announcement in two stages. A display method picks the icon, animation speed, sound
 * and wording, then ShowNotification logs the text, hands it to the match recorder, shows the
 * banner and schedules its hiding. BallOut is also subscribed to the ball-out event from Start
 * until destruction. Names and points are read from GameModel at the moment of the call, so a
 * point must be counted before DisplayScore is called.
 */
#include "ui/notification_ui.h"

#include <memory>

#include "core/game_model.h"
#include "core/enemy_tennis_player_info.h"
#include "platform/animation/animator.h"
#include "platform/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/log.h"
#include "platform/wiring.h"
#include "services/match_recorder.h"
#include "services/sounds_controller.h"

namespace {
bool Training() { return GameModel::TennisGameMode == TennisGameMode::Training; }
// Takes the cue as a member pointer so that one null check serves every caller; with no controller
// the banner is silent.
void Sound(void (SoundsController::*cue)()) {
    if (GameModel::SoundsController) (GameModel::SoundsController->*cue)();
}
}  // namespace

void NotificationUI::Start() {
    Instance = this;
    // Only the registered banner answers the ball's out call, as a scene holds one.
    GameModel::OnBallOut.Unsubscribe(this);
    GameModel::OnBallOut.Subscribe(this, &NotificationUI::BallOut);
    if (_scoreUI) _scoreUI->SetActive(false);
}

void NotificationUI::OnDestroy() {
    GameModel::OnBallOut.Unsubscribe(this);
    // A banner started later may own Instance by now, and it must stay registered.
    if (Instance == this) Instance = nullptr;
}

std::string NotificationUI::OpponentName() {
    // The default opponent is stored in GameModel, so later readers see the same one.
    if (!GameModel::OpponentInfo) GameModel::OpponentInfo = std::make_shared<EnemyTennisPlayerInfo>();
    return GameModel::OpponentInfo->Name;
}

void NotificationUI::ShowNotification(const std::string& text, int fontSize) {
    // This also covers the tie-break and court invasion calls, which make no training check of
    // their own.
    if (Training()) return;
    std::string oneLine = text;
    // The log gets one line per announcement, while the recorder and the banner keep the line
    // break.
    for (char& ch : oneLine)
        if (ch == '\n') ch = ' ';
    Log::Write("Announcement: " + oneLine);
    MatchRecorder::Banner(text);
    if (_scoreUI) _scoreUI->SetActive(true);
    if (_scoreText) _scoreText->fontSize = fontSize;
    if (_animator) _animator->Play("FullScreenScore");
    if (_scoreText) _scoreText->text = text;
    // Every announcement stays its full 2 s: an earlier one's hide must not cut a later one
    // short (a court invasion seconds after an out call).
    CancelInvoke(&NotificationUI::Deactivate);
    // With announcements at 10 s and 11 s, the banner hides once, at 13 s.
    Invoke(&NotificationUI::Deactivate, 2.0f);
}

void NotificationUI::Deactivate() {
    if (_scoreUI) _scoreUI->SetActive(false);
}

void NotificationUI::SetAwardImage(const Sprite* sprite) {
    REQUIRE_WIRED(_imageAward, "_imageAward on the banner");
    // HideAward may have switched the image off for an earlier banner.
    _imageAward->gameObject()->SetActive(true);
    _imageAward->sprite = sprite;
}

void NotificationUI::SetSpeed(float speed) {
    if (_animator) _animator->speed = speed;
}

void NotificationUI::HideAward() {
    if (_imageAward) _imageAward->gameObject()->SetActive(false);
}

void NotificationUI::DisplayScore(bool player1won) {
    if (Training()) return;
    SetSpeed(0.5f);
    SetAwardImage(player1won ? _spriteCheckmark : _spriteFailedMark);
    if (player1won) Sound(&SoundsController::WonPoint);
    const TennisScore* s = GameModel::TennisGameScoring.get();
    if (!s) return;  // no match has begun: no score to announce
    if (s->TieBreak) {
        // The player's points come first, whoever serves: 6:5 means the player leads.
        ShowNotification(std::to_string(s->TieBreakPointsPlayer1) + ":" + std::to_string(s->TieBreakPointsPlayer2), 60);
        return;
    }
    // The side facing an advantage reads as a dash, so without the two advantage cases the last
    // branch would show "AD:-".
    std::string p1 = s->GetPointsStringPlayer1(), p2 = s->GetPointsStringPlayer2();
    if (p1 == "AD")
        ShowNotification(GameModel::PlayerName() + "'s\nAdvantage", 40);
    else if (p2 == "AD")
        ShowNotification(OpponentName() + "'s\nAdvantage", 40);
    else if (p1 == "40" && p2 == "40")
        ShowNotification("Deuce!", 60);
    else
        ShowNotification(p1 + ":" + p2, 60);
}

void NotificationUI::DisplayWon(bool player1won, const char* what, const Sprite* icon) {
    // Hidden first and shown again only for the player's win, so an opponent's win does not keep
    // the mark left by the last point.
    HideAward();
    if (Training()) return;
    SetSpeed(0.5f);
    if (player1won) {
        SetAwardImage(icon);
        Sound(&SoundsController::WonRound);
    }
    std::string name = player1won ? GameModel::PlayerName() : OpponentName();
    ShowNotification(name + " Won\n" + what, 30);
}

void NotificationUI::DisplayPlayerWonGame(bool player1won) { DisplayWon(player1won, "the Game!", _spriteWonGame); }
void NotificationUI::DisplayPlayerWonSet(bool player1won) { DisplayWon(player1won, "the Set!", _spriteWonSet); }
void NotificationUI::DisplayPlayerWonMatch(bool player1won) { DisplayWon(player1won, "the Match!", _spriteWonMatch); }

void NotificationUI::DisplayTieBreakStart() {
    HideAward();
    SetSpeed(0.5f);
    ShowNotification("Tie Break!", 30);
}

// Names a side instead of reading the score, so unlike DisplayScore it does not depend on the
// point having been counted.
void NotificationUI::BallOut(bool player1won) {
    if (Training()) return;
    SetSpeed(0.5f);
    SetAwardImage(player1won ? _spriteCheckmark : _spriteFailedMark);
    if (player1won) Sound(&SoundsController::WonPoint);
    // The side whose shot went out: the opponent's when the player won the point.
    std::string side = player1won ? OpponentName() : GameModel::PlayerName();
    ShowNotification("Out " + side, 30);
}

void NotificationUI::OnCourtInvasion() {
    HideAward();
    SetSpeed(0.5f);
    ShowNotification("Court Invasion!", 30);
}
