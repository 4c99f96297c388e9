/*
 * Runs the hint card from opening to dismissal. Start reads the mode's saved flag and either hides
 * the card or registers it as the open one; Update then swaps the lines when the controls change.
 * Ball and score events decide which stroke counts as a return, and Dismiss writes the flag that
 * Start reads next time.
 */
#include "ui/match_hint_card.h"

#include "platform/game_object.h"
#include "platform/input/input.h"
#include "platform/player_prefs.h"
#include "platform/time.h"

namespace {
const char* SeenKey(TennisGameMode mode) {
    return mode == TennisGameMode::Training ? MatchHintCard::TRAINING_HINTS_SEEN : MatchHintCard::MATCH_HINTS_SEEN;
}
void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

MatchHintCard::Controls MatchHintCard::ControlsInUse() {
    if (Input::gamepadConnected()) return Controls::Pad;
    if (Input::touchScreen()) return Controls::Thumbs;
    return Controls::Keys;
}

bool MatchHintCard::Due(TennisGameMode mode) { return !GameModel::GetBool(SeenKey(mode), false); }

void MatchHintCard::Start() {
    const bool due = Due(GameModel::TennisGameMode);
    Show(_card, due);
    if (!due) {
        SetEnabled(false);
        return;
    }
    ShowControls(ControlsInUse());
    _open = this;
    _shownAt = Time::timeSinceLevelLoad;
}

// Another card may have become the open one since, and its registration must survive this one's
// destruction.
void MatchHintCard::OnDestroy() {
    if (_open == this) _open = nullptr;
}

bool MatchHintCard::HoldsTraining() {
    // Counted from the card's own opening: opened at 0.5 s, it holds until 4.5 s unless closed
    // sooner.
    return _open && _open->shown() && Time::timeSinceLevelLoad - _open->_shownAt < kTrainingWait;
}

void MatchHintCard::OnEnable() {
    GameModel::OnBallStruck.Subscribe(this, &MatchHintCard::OnBallStruck);
    GameModel::OnTennisScoreChanged.Subscribe(this, &MatchHintCard::OnPointEnd);
}

void MatchHintCard::OnDisable() {
    GameModel::OnBallStruck.Unsubscribe(this);
    GameModel::OnTennisScoreChanged.Unsubscribe(this);
}

void MatchHintCard::Update() {
    // A pad plugged in (or a first touch) mid-match: the card follows.
    const Controls now = ControlsInUse();
    if (now != _showing) ShowControls(now);
}

void MatchHintCard::ShowControls(Controls c) {
    _showing = c;
    Show(_keys, c == Controls::Keys);
    Show(_thumbs, c == Controls::Thumbs);
    Show(_pad, c == Controls::Pad);
}

void MatchHintCard::OnBallStruck(BallStriker by) {
    // A stroke by the other side arms the flag and the end of the point clears it. Player serves,
    // opponent returns, player hits: the third stroke dismisses the card, the first does not.
    if (by != BallStriker::Player) {
        _incoming = true;
        return;
    }
    // A serve is no return; a ball sent back is.
    if (_incoming) Dismiss();
}

void MatchHintCard::Dismiss() {
    Show(_card, false);
    GameModel::SetBool(SeenKey(GameModel::TennisGameMode), true);
    SetEnabled(false);
    if (_open == this) _open = nullptr;
}
