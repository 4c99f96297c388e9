#pragma once
// Training with a goal: a session of a set number of balls from the machine. It counts the
// balls returned (the player's stroke sent the ball back and it did not come down against
// him), the run of returns in a row, and the best run ever (saved at once). Once the last ball
// is decided, the result panel shows, RETRY or MAIN MENU, and the game holds still behind it.
// The machine plays as it always does: the session only watches the rally.
#include <string>

#include "core/game_model.h"
#include "platform/component.h"

class GameUIManager;
class Text;

class TrainingSession : public Component {
public:
    static inline int BallsPerSession = 20;
    static constexpr const char* BEST_RUN = "TRAINING_BEST_RUN";
    static constexpr float ResultDelay = 1.0f;  // from the last ball's end to the panel
    // The count's panel: at least this wide, and the text this far in from either side.
    static constexpr float kCounterMinWidth = 660.0f;
    static constexpr float kCounterPadding = 20.0f;
    // Sessions finished in this process; the headless simulation stops by it.
    static inline int sessionsFinished = 0;
    static inline int lastReturned = 0;  // the balls returned in the last session finished
    // The session under way: balls decided and returned so far (a run stopped before its end).
    static inline int decidedSoFar = 0, returnedSoFar = 0;

    // Scene references.
    GameObject* _counter = nullptr;  // the count at the top left, in training only
    Text* _textCount = nullptr;
    GameUIManager* _uiManager = nullptr;
    Text* _textResult = nullptr;
    Text* _textResultBest = nullptr;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    int balls() const { return _balls; }
    int decided() const { return _decided; }
    int returned() const { return _returned; }
    int run() const { return _run; }
    static int BestRun();
    bool finished() const { return _decided >= BallsPerSession; }

    void ShowResult();

private:
    void OnBallStruck(BallStriker by);
    void OnScoreChanged();
    void OnBallOut(bool playerWins);
    void Decide(bool returned);
    void Refresh();
    void OpenBall();

    int _balls = 0, _decided = 0, _returned = 0, _run = 0;
    bool _open = false;            // a machine ball not yet decided
    bool _sentBack = false;        // the player has struck that ball back
    bool _newBest = false;
    bool _outPointToCome = false;  // a return called out: its point follows a moment later
    int _pointsPlayer1 = 0, _pointsPlayer2 = 0;  // the record when the ball was served
    std::string _shown;
};
