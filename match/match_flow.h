#pragma once
// The match flow: runs a match from its set-up to its end: creates the actors, sets up every serve, reacts to
// the end of every point with the scoring rules and the announcements, schedules the next
// serve, ends the match in each mode, and carries out pause, resume, replay and leaving.
#include "core/tennis_score.h"
#include "platform/component.h"
#include "platform/resources.h"

class GameUIManager;
class GameUI;
class PlayerFigure;
class PlayerShots;

class MatchFlow : public Component {
public:
    using Action = void (MatchFlow::*)();

    // Scene references.
    GameObject* _servePosA = nullptr;
    GameObject* _servePosB = nullptr;
    Transform* PlayerServeTargetA = nullptr;
    Transform* PlayerServeTargetB = nullptr;
    Transform* OpponentServeTargetA = nullptr;
    Transform* OpponentServeTargetB = nullptr;
    Transform* TargetCube = nullptr;
    ObjectTemplate physicsBallTemplate;
    ObjectTemplate physicsShadowTemplate;
    Transform* cameraStart = nullptr;
    Transform* cameraOrigin = nullptr;
    Transform* mainCamera = nullptr;  // the camera the opening move drives
    GameUIManager* _gameUIManager = nullptr;
    ::GameUI* _gameUI = nullptr;

    float _adDelayTime = 1.5f;
    float lastAdTime = 0.0f;
    bool bStartGame = true;
    float _cameraMotionProgress = 0.0f;

    Transform* myCameraPivot = nullptr;
    GameObject* player = nullptr;
    Transform* playerTransform = nullptr;
    PlayerFigure* myPlayer = nullptr;
    PlayerShots* myPlayerAttack = nullptr;

    // Cleared at every placement of the player; true only during the action game's
    // transformation, which the tennis flow never starts.
    static inline bool bIsPlayerTransformation = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void Init();
    void CreatePlayer();
    void CreateOpponent();
    void CreateTrainingMachine();
    void ReadyToStart();

    void StartActionPlayer1Serve();
    void StartActionOpponentServe();
    void StartActionTrainingMachineServe();
    void SetPlayerServePosA();
    void SetPlayerServePosB();
    void SetPlayerReceivePosA();
    void SetPlayerReceivePosB();

    void OnPlayerAttack();
    void StartActionBallFlyToOpponent();
    void ActionBallFly();
    void TennisMatchActionTrainingMachineServe();
    void GameAction();

    void OnRoundEnd();
    void AddSetToStatistics();
    void ShowAd();
    void OnNextRound();
    void ShowMatchOverUI();

    void OnButtonPause();
    // The device's back key during the match: pauses while the match goes on, leaves for the
    // main menu once it is decided.
    void OnBackKey();
    void OnButtonResume();
    void GoToMainMenu();
    void MainMenu();
    void OnButtonReplayMatch();
    void QuitGame();
    void OnButtonMap();
    void InvokeLoadMap();
    void LoadOutro();

    Action gameAction() const { return _gameAction; }
    bool matchDecided() const { return _matchDecided; }
    Action tennisMatchAction() const { return _tennisMatchAction; }

    // The action game's end states; the tennis flow never installs them, but resume must not
    // leave them.
    void ActionGameOver() {}
    void ActionLocationComplete() {}

private:
    void NoAction() {}
    void PlacePlayers(GameObject* showMarker, GameObject* playerPos, Transform* opponentPos);
    void ParentBallTo(Transform* hand);
    void MatchEnd(bool playerWon);
    // Gold for a game or a match the player has just won.
    void AwardGold(const TennisScore::PointResult& result);
    void RecordScore(const TennisScore::PointResult& r);
    void StartRacketTrail();

    TennisScore::PointResult _lastPoint;  // what the latest point decided, for the set's record
    Action _gameAction = nullptr;
    Action _tennisMatchAction = nullptr;
    bool _matchDecided = false;  // the last point has been played
};
