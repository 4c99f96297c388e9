#include "ui/training_session.h"

#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/player_prefs.h"
#include "platform/time.h"
#include "platform/ui/text.h"
#include "platform/wiring.h"
#include "ui/game_ui_manager.h"

namespace {
bool Training() { return GameModel::TennisGameMode == TennisGameMode::Training; }
}  // namespace

int TrainingSession::BestRun() { return std::max(0, PlayerPrefs::GetInt(BEST_RUN, 0)); }

void TrainingSession::Start() {
    if (_counter) _counter->SetActive(Training());
    if (!Training()) {
        SetEnabled(false);
        return;
    }
    decidedSoFar = returnedSoFar = 0;
    Refresh();
}

void TrainingSession::OnEnable() {
    GameModel::OnBallStruck.Subscribe(this, &TrainingSession::OnBallStruck);
    GameModel::OnTennisScoreChanged.Subscribe(this, &TrainingSession::OnScoreChanged);
    GameModel::OnBallOut.Subscribe(this, &TrainingSession::OnBallOut);
}

void TrainingSession::OnDisable() {
    GameModel::OnBallStruck.Unsubscribe(this);
    GameModel::OnTennisScoreChanged.Unsubscribe(this);
    GameModel::OnBallOut.Unsubscribe(this);
}

void TrainingSession::OpenBall() {
    ++_balls;
    _open = true;
    _sentBack = false;
    const TennisScore* s = GameModel::TennisGameScoring.get();
    _pointsPlayer1 = s ? s->PointsPlayer1 : 0;
    _pointsPlayer2 = s ? s->PointsPlayer2 : 0;
    Refresh();
}

void TrainingSession::OnBallStruck(BallStriker by) {
    if (!Training() || finished()) return;
    if (by == BallStriker::Player) {
        if (_open) _sentBack = true;
        return;
    }
    if (by != BallStriker::Machine) return;
    // The machine meets the returned ball: that one was good, and this is the next.
    if (_open) Decide(_sentBack);
    if (!finished()) OpenBall();
}

void TrainingSession::OnBallOut(bool playerWins) {
    if (!Training() || playerWins || !_open) return;
    // The return is out: a miss now. Its point comes 2 s later, perhaps after the machine has
    // already sent the next ball, which that point must not decide.
    Decide(false);
    _outPointToCome = true;
}

void TrainingSession::OnScoreChanged() {
    if (!Training()) return;
    if (_outPointToCome) {
        _outPointToCome = false;
        return;
    }
    if (!_open) return;
    // Training keeps no score, but the ball still gives its point to one side: the player's
    // when his return came down on the machine's half.
    const TennisScore* s = GameModel::TennisGameScoring.get();
    const bool playerPoint = s && s->PointsPlayer1 > _pointsPlayer1 && s->PointsPlayer2 == _pointsPlayer2;
    Decide(_sentBack && playerPoint);
}

void TrainingSession::Decide(bool returned) {
    _open = false;
    ++_decided;
    if (returned) {
        ++_returned;
        ++_run;
        if (_run > BestRun()) {
            PlayerPrefs::SetInt(BEST_RUN, _run);
            _newBest = true;
        }
    } else {
        _run = 0;
    }
    decidedSoFar = _decided;
    returnedSoFar = _returned;
    Refresh();
    if (finished()) {
        ++sessionsFinished;
        lastReturned = _returned;
        Invoke(&TrainingSession::ShowResult, ResultDelay);
    }
}

void TrainingSession::Refresh() {
    REQUIRE_WIRED(_textCount, "_textCount on the training counter");
    const int ball = std::min(std::max(_balls, 1), BallsPerSession);
    std::string s = "BALL " + std::to_string(ball) + "/" + std::to_string(BallsPerSession) + "   RETURNED " +
                    std::to_string(_returned) + "   RUN " + std::to_string(_run) + "   BEST " + std::to_string(BestRun());
    if (s == _shown) return;
    _textCount->text = _shown = std::move(s);
    // The panel grows with the count (a best run in two or three figures), never cutting it.
    if (RectTransform* panel = _counter ? _counter->GetComponent<RectTransform>() : nullptr)
        panel->sizeDelta.x = std::max(kCounterMinWidth, _textCount->PreferredSize().x + 2.0f * kCounterPadding);
}

void TrainingSession::ShowResult() {
    if (_textResult)
        _textResult->text = "Returned " + std::to_string(_returned) + " of " + std::to_string(BallsPerSession);
    if (_textResultBest)
        _textResultBest->text = "Best run " + std::to_string(BestRun()) + (_newBest ? "  -  a new best!" : "");
    if (_uiManager) _uiManager->SetTrainingResultUI();
    // The machine would serve on; the game holds still until RETRY or MAIN MENU.
    Time::timeScale = 0.0f;
}
