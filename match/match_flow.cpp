#include "match/match_flow.h"

#include <memory>
#include <optional>
#include <string>

#include "core/game_model.h"
#include "core/gold_awards.h"
#include "core/point_endings.h"
#include "core/shadow_tennis_ball.h"
#include "core/tennis_ball.h"
#include "core/tennis_court_visuals.h"
#include "customization/character_customization_visuals.h"
#include "core/tournament_registry.h"
#include "players/player_figure.h"
#include "players/player_shots.h"
#include "players/player_movement.h"
#include "players/tennis_opponent_ai.h"
#include "players/tennis_training_machine.h"
#include "players/ribbon_trail.h"
#include "platform/engine.h"
#include "platform/game_factory.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/wiring.h"
#include "scenery/tennis_background.h"
#include "services/analytics_integration.h"
#include "services/ask_for_review_ui.h"
#include "services/interstitial_integration.h"
#include "services/match_recorder.h"
#include "services/sounds_controller.h"
#include "ui/game_ui.h"
#include "ui/game_ui_manager.h"
#include "ui/notification_ui.h"

namespace {
bool Training() { return GameModel::TennisGameMode == TennisGameMode::Training; }
std::string ModeName() { return ToString(GameModel::TennisGameMode); }
void SetActiveIf(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
Vector3 PositionOf(Transform* t) { return t ? t->position() : Vector3(0); }
}  // namespace

void MatchFlow::Awake() {
    // The statics of a point still hold the last match's end (RoundOver, a pending out, the last
    // striker); a new match scene starts with no point in play, whatever came before it.
    GameModel::TennisGameState = TennisGameState::PlayerServe;
    GameModel::Player1Lost = false;
    GameModel::PlayerWasLastToServe = false;
    TennisBall::OutOfBounds = false;
}

void MatchFlow::Start() { Invoke(&MatchFlow::Init, 0.2f); }

void MatchFlow::OnEnable() {
    GameModel::OnPlayerAttack.Subscribe(this, &MatchFlow::OnPlayerAttack);
    GameModel::OnTennisScoreChanged.Subscribe(this, &MatchFlow::OnRoundEnd);
}

void MatchFlow::OnDisable() {
    GameModel::OnPlayerAttack.Unsubscribe(this);
    GameModel::OnTennisScoreChanged.Unsubscribe(this);
}

void MatchFlow::OnDestroy() {
    if (GameModel::GameManager == this) GameModel::GameManager = nullptr;
    if (GameModel::CameraPivot == myCameraPivot) GameModel::CameraPivot = nullptr;
}

void MatchFlow::Init() {
    // Everything before this (the menu, earlier matches, first-time set-ups, the scenery's own
    // draws) has used the source as it pleased; the match itself starts from its seed.
    Random::InitState(GameModel::MatchSeed);
    Log::Write("Match seed " + std::to_string(GameModel::MatchSeed));
    SetActiveIf(_servePosA, false);
    SetActiveIf(_servePosB, false);
    AnalyticsIntegration::LogEvent("Started Game Mode " + ModeName());
    Invoke(Training() ? &MatchFlow::StartActionTrainingMachineServe : &MatchFlow::StartActionPlayer1Serve,
           0.01f);
    if (GameModel::BirdEnabled()) {
        GameObject* spawn = GameObject::Find("PetSpawnPoint");
        if (GameObject* pet = GameFactory::Create("Pet", spawn ? spawn->transform()->position() : Vector3(0))) pet->name = "Pet";
    }
    _gameAction = &MatchFlow::GameAction;
    AnalyticsIntegration::LogEvent("Started Game");
    GameModel::GameManager = this;
    GameModel::StartGame();
    GoldAwards::StartMatch();
    Time::timeScale = 1.0f;
    Log::Write("GameModel.TennisGameMode = " + ModeName());
    if (Training())
        CreateTrainingMachine();
    else
        CreateOpponent();
    Log::Write("Difficulty = " + FormatFloat(GameModel::Difficulty()));
    CreatePlayer();
    // In training nothing else places the player, and he would start at the net under the
    // machine's serves: he starts on his baseline, in line with where the machine serves to.
    if (Training() && playerTransform && TennisCourtVisuals::Instance) {
        const TennisCourtVisuals* court = TennisCourtVisuals::Instance;
        if (court->OpponentNormalServeCenter && court->CourtBottomRight) {
            Vector3 start = court->OpponentNormalServeCenter->position();
            start.z = court->CourtBottomRight->position().z - 0.5f;
            playerTransform->SetPosition(start);
        }
    }
    if (GameObject* pivot = GameObject::Find("CameraPivot")) {
        myCameraPivot = pivot->transform();
        GameModel::CameraPivot = myCameraPivot;
    }
    if (GameUI::Instance) GameUI::Instance->Init();
    StartRacketTrail();
    Invoke(&MatchFlow::ReadyToStart, 2.5f);
}

void MatchFlow::StartRacketTrail() {
    RibbonTrail* trail = RibbonTrail::Instance;
    if (!trail) return;  // the racket trail is optional: without one there is nothing to start
    trail->gameObject()->SetActive(true);
    trail->ClearTrail();
    trail->StartTrail(0.5f, 0.4f);
}

void MatchFlow::CreateOpponent() {
    GameObject* o = GameFactory::Create("TennisGame/Opponent", {0, 1.5f, 0});
    REQUIRE_WIRED(o, "opponent from \"TennisGame/Opponent\"");
    if (auto* ai = o->GetComponent<TennisOpponentAI>()) ai->Init(TargetCube);
    if (PointEndings::Instance) PointEndings::Instance->_opponent = o->transform();
}

void MatchFlow::CreateTrainingMachine() {
    TennisCourtVisuals* court = TennisCourtVisuals::Instance;
    Vector3 at = court ? PositionOf(court->TrainingMachinePos) : Vector3(0);
    GameObject* o = GameFactory::Create("TennisGame/TrainingMachine", at);
    REQUIRE_WIRED(o, "ball machine from \"TennisGame/TrainingMachine\"");
    if (auto* m = o->GetComponent<TennisTrainingMachine>()) m->Init(TargetCube);
}

void MatchFlow::CreatePlayer() {
    GameObject* created = GameFactory::Create("Player", {0, 1.5f, 0});
    REQUIRE_WIRED(created, "player's figure from \"Player\"");
    created->name = "Player";
    player = GameObject::Find("Player");
    REQUIRE_WIRED(player, "object named \"Player\" after creating the figure");
    playerTransform = player->transform();
    if (PointEndings::Instance) PointEndings::Instance->_player = playerTransform;
    myPlayer = player->GetComponent<PlayerFigure>();
    myPlayerAttack = player->GetComponent<PlayerShots>();
    // The serve aims at the flow's targets, as the opponent's serve is handed its own.
    if (myPlayerAttack) {
        myPlayerAttack->_serveTargetA = PlayerServeTargetA;
        myPlayerAttack->_serveTargetB = PlayerServeTargetB;
    }
    if (auto* visuals = player->GetComponentInChildren<CharacterCustomizationVisuals>()) visuals->Refresh();
}

void MatchFlow::ReadyToStart() { bStartGame = false; }

void MatchFlow::Update() {
    if (bStartGame) {
        if (Time::timeSinceLevelLoad > 0.1f) _cameraMotionProgress += Time::deltaTime * 0.6f;
        if (mainCamera && cameraStart && cameraOrigin) {
            float t = Mathf::Clamp01(_cameraMotionProgress);
            mainCamera->SetPosition(Vec3::Lerp(cameraStart->position(), cameraOrigin->position(), t));
            mainCamera->SetRotation(Quat::Lerp(cameraStart->rotation(), cameraOrigin->rotation(), t));
        }
    }
    if (_gameAction) (this->*_gameAction)();
}

void MatchFlow::GameAction() {
    if (_tennisMatchAction) (this->*_tennisMatchAction)();
    if (myCameraPivot && playerTransform) myCameraPivot->SetPosition(playerTransform->position());
}

void MatchFlow::ParentBallTo(Transform* hand) {
    TennisBall* ball = TennisBall::Instance;
    REQUIRE_WIRED(ball, "TennisBall in the scene");
    ball->Reset();
    REQUIRE_WIRED(hand, "BallHandTransform on the server's figure");
    ball->transform()->SetParent(hand, false);
    ball->transform()->SetLocalPosition(Vector3(0));
}

void MatchFlow::StartActionPlayer1Serve() {
    _tennisMatchAction = &MatchFlow::NoAction;
    GameModel::TennisGameState = TennisGameState::PlayerServe;
    if (PointEndings::Instance) PointEndings::Instance->BeginPoint(true);
    ParentBallTo(myPlayer && myPlayer->Visuals ? myPlayer->Visuals->BallHandTransform : nullptr);
    const TennisScore* score = GameModel::TennisGameScoring.get();
    if (score && score->RoundCount % 2 != 0)
        SetPlayerServePosB();
    else
        SetPlayerServePosA();
    if (RibbonTrail* trail = RibbonTrail::Instance) {
        trail->ClearTrail();
        trail->gameObject()->SetActive(true);
        trail->ClearTrail();
        trail->StartTrail(0.5f, 0.4f);
    }
    if (TennisOpponentAI::Instance) TennisOpponentAI::Instance->ResetRotation();
}

void MatchFlow::PlacePlayers(GameObject* showMarker, GameObject* playerPos, Transform* opponentPos) {
    SetActiveIf(_servePosA, showMarker == _servePosA && showMarker);
    SetActiveIf(_servePosB, showMarker == _servePosB && showMarker);
    if (playerTransform && playerPos) {
        playerTransform->SetPosition(playerPos->transform()->position());
        playerTransform->SetEulerAngles({0, 0, 0});
    }
    bIsPlayerTransformation = false;
    if (PlayerMovement::Instance) PlayerMovement::Instance->Reset();
    if (TennisOpponentAI::Instance && opponentPos) TennisOpponentAI::Instance->transform()->SetPosition(opponentPos->position());
}

void MatchFlow::SetPlayerServePosA() {
    TennisCourtVisuals* c = TennisCourtVisuals::Instance;
    PlacePlayers(_servePosA, _servePosA, c ? c->OpponentServePosA : nullptr);
}

void MatchFlow::SetPlayerServePosB() {
    TennisCourtVisuals* c = TennisCourtVisuals::Instance;
    PlacePlayers(_servePosB, _servePosB, c ? c->OpponentServePosB : nullptr);
}

void MatchFlow::SetPlayerReceivePosA() {
    TennisCourtVisuals* c = TennisCourtVisuals::Instance;
    PlacePlayers(nullptr, _servePosA, c ? c->OpponentServePosA : nullptr);
}

void MatchFlow::SetPlayerReceivePosB() {
    TennisCourtVisuals* c = TennisCourtVisuals::Instance;
    PlacePlayers(nullptr, _servePosB, c ? c->OpponentServePosB : nullptr);
}

void MatchFlow::StartActionOpponentServe() {
    _tennisMatchAction = &MatchFlow::NoAction;
    GameModel::TennisGameState = TennisGameState::OpponentServe;
    if (PointEndings::Instance) PointEndings::Instance->BeginPoint(false);
    TennisOpponentAI* ai = TennisOpponentAI::Instance;
    ParentBallTo(ai && ai->Visuals ? ai->Visuals->BallHandTransform : nullptr);
    const TennisScore* score = GameModel::TennisGameScoring.get();
    Transform* target;
    if (score && score->RoundCount % 2 != 0) {
        SetPlayerReceivePosB();
        target = OpponentServeTargetA;
    } else {
        SetPlayerReceivePosA();
        target = OpponentServeTargetB;
    }
    if (ai) {
        ai->SetActionServeToPlayer(target);
        ai->ResetRotation();
    }
}

void MatchFlow::OnPlayerAttack() {
    if (GameModel::TennisGameState == TennisGameState::PlayerServe) StartActionBallFlyToOpponent();
}

void MatchFlow::StartActionBallFlyToOpponent() {
    _tennisMatchAction = &MatchFlow::ActionBallFly;
    SetActiveIf(_servePosA, false);
    SetActiveIf(_servePosB, false);
}

void MatchFlow::ActionBallFly() {
    if (GameModel::TennisGameState == TennisGameState::RoundOver) return;
    TennisCourtVisuals* court = TennisCourtVisuals::Instance;
    REQUIRE_WIRED(playerTransform, "playerTransform of the match flow");
    REQUIRE_WIRED(court, "TennisCourtVisuals in the scene");
    REQUIRE_WIRED(court->FieldCenter, "FieldCenter on the court");
    if (playerTransform->position().z <= court->FieldCenter->position().z) return;
    GameModel::Player1Lost = true;
    if (PointEndings::Instance) PointEndings::Instance->OnCourtInvasion();
    if (GameModel::TennisGameScoring) GameModel::TennisGameScoring->AddPointPlayer2();
    GameModel::OnTennisScoreChangeInvoke();
    GameModel::TennisGameState = TennisGameState::RoundOver;
    if (NotificationUI::Instance) NotificationUI::Instance->OnCourtInvasion();
}

void MatchFlow::StartActionTrainingMachineServe() {
    Log::Write("StartActionTrainingMachineServe");
    if (_gameUI && _gameUI->ScoreUI) _gameUI->ScoreUI->SetActive(false);
    _tennisMatchAction = &MatchFlow::TennisMatchActionTrainingMachineServe;
    GameModel::TennisGameState = TennisGameState::TrainingMachineServe;
    TennisCourtVisuals* court = TennisCourtVisuals::Instance;
    TennisBall* ball = TennisBall::Instance;
    if (ball && court && court->FieldCenter) {
        float d = Vec3::Distance(ball->transform()->position(), court->FieldCenter->position());
        if (Log::WantsDebug()) Log::Write("dist = " + FormatFloat(d));
        if (d > 14.0f && physicsBallTemplate) {
            // The ball came to rest far out: leave a free copy lying there and move the real one
            // out of sight until the machine serves it again.
            Transform* courtT = court->transform();
            GameObject* loose = GameFactory::Instantiate(physicsBallTemplate, ball->transform()->position(),
                                                         Quat::identity, courtT);
            ball->transform()->SetLocalPosition({0, 200, 0});
            if (loose && physicsShadowTemplate) {
                GameObject* shadow = GameFactory::Instantiate(physicsShadowTemplate, loose->transform()->position(),
                                                              Quat::Euler(90, 0, 0), courtT);
                if (shadow)
                    if (auto* s = shadow->GetComponent<ShadowTennisBall>()) s->TennisBall = loose->transform();
            }
        }
    }
    if (TennisTrainingMachine::Instance && court)
        TennisTrainingMachine::Instance->SetActionServeToPlayer(court->OpponentNormalServeCenter);
}

void MatchFlow::TennisMatchActionTrainingMachineServe() {
    if (GameModel::TennisGameState == TennisGameState::RoundOver) return;
    TennisCourtVisuals* court = TennisCourtVisuals::Instance;
    REQUIRE_WIRED(playerTransform, "playerTransform of the match flow");
    REQUIRE_WIRED(court, "TennisCourtVisuals in the scene");
    REQUIRE_WIRED(court->FieldCenter, "FieldCenter on the court");
    if (playerTransform->position().z <= court->FieldCenter->position().z) return;
    if (GameModel::GameUI) GameModel::GameUI->PlayFadeFromWhite();
    if (court->OpponentNormalServeCenter) playerTransform->SetPosition(court->OpponentNormalServeCenter->position());
}

void MatchFlow::AddSetToStatistics() {
    const TennisScore* s = GameModel::TennisGameScoring.get();
    if (s)
        GameModel::SetStatistics.emplace_back(s->GamesPlayer1, s->GamesPlayer2, _lastPoint.tieBreakPointsPlayer1,
                                              _lastPoint.tieBreakPointsPlayer2);
}

void MatchFlow::OnRoundEnd() {
    if (Log::WantsDebug())
        Log::Write("OnRoundEnd " + FormatFloat(Time::timeSinceLevelLoad) + "(GameModel.TennisGameMode  = " + ModeName());
    if (Training()) {
        StartActionTrainingMachineServe();
        return;
    }
    if (RibbonTrail::Instance) RibbonTrail::Instance->gameObject()->SetActive(false);
    GameModel::TennisGameState = TennisGameState::RoundOver;
    TennisScore* score = GameModel::TennisGameScoring.get();
    if (!score) return;  // a point ended before any match began (Init makes the score): nothing to count
    const bool w = !GameModel::Player1Lost;
    // The point is kept first, so a match-over record below counts it.
    if (PointEndings::Instance) PointEndings::Instance->EndPoint(w);
    NotificationUI* ui = NotificationUI::Instance;
    const TennisScore::PointResult r = score->ApplyEndOfPoint(GameModel::GamesInSetMax, GameModel::SetsCountMax);
    _lastPoint = r;
    RecordScore(r);
    using O = TennisScore::Outcome;
    // The won match's gold and what it does to the tournament (the next stage, or its end) are
    // one commit: a crash between them must not let a resume replay the match and pay again.
    std::optional<PlayerPrefs::Batch> matchWon;
    if (r.outcome == O::MatchWon) matchWon.emplace();
    AwardGold(r);
    auto next = [this] {
        Invoke(&MatchFlow::ShowAd, _adDelayTime);
        Invoke(&MatchFlow::OnNextRound, 2.0f);
    };
    switch (r.outcome) {
        case O::TieBreakGoesOn:
        case O::PointPlayed:
            if (ui) ui->DisplayScore(w);
            next();
            break;
        case O::TieBreakWon:
            // No point score first: the tie-break is over, and the set banner takes its place
            // at once, as a won game's banner does.
            AddSetToStatistics();
            score->ResetGamesCount();
            if (ui) ui->DisplayPlayerWonSet(w);
            next();
            break;
        case O::GameWon:
            if (ui) ui->DisplayPlayerWonGame(w);
            next();
            break;
        case O::TieBreakStarts:
            if (ui) ui->DisplayTieBreakStart();
            next();
            break;
        case O::SetWon:
            AddSetToStatistics();
            if (ui) ui->DisplayPlayerWonSet(w);
            score->ResetGamesCount();
            next();
            break;
        case O::MatchWon:
            AddSetToStatistics();
            Invoke(&MatchFlow::ShowAd, _adDelayTime);
            if (ui) ui->DisplayPlayerWonMatch(w);
            MatchRecorder::MatchOver(w);
            // A good moment to ask for a rating: back in the menu after a win.
            if (w) AskForReviewUI::wonMatchSinceAsked = true;
            MatchEnd(w);
            break;
    }
}

void MatchFlow::AwardGold(const TennisScore::PointResult& r) {
    using O = TennisScore::Outcome;
    if (r.outcome == O::PointPlayed || r.outcome == O::TieBreakGoesOn || !r.player1Won) return;
    const TennisGameMode mode = GameModel::TennisGameMode;
    // Every other outcome ends a game the player won (a tie-break is its set's last game); the
    // match's last game also wins the match.
    GoldAwards::Award(GoldAwards::ForGame(mode));
    if (r.outcome == O::MatchWon) {
        const bool tournamentWon = mode == TennisGameMode::Tournament && TournamentRegistry::CurrentStage() == 3;
        GoldAwards::Award(GoldAwards::ForMatch(mode, tournamentWon));
    }
}

void MatchFlow::RecordScore(const TennisScore::PointResult& r) {
    const TennisScore* score = GameModel::TennisGameScoring.get();
    if (!score || !MatchRecorder::isOpen()) return;
    // The record shows the games the set ended on; the next point's server is that of the
    // next set's first game once the flow has cleared them.
    TennisScore next = *score;
    if (r.outcome == TennisScore::Outcome::SetWon || r.outcome == TennisScore::Outcome::TieBreakWon)
        next.ResetGamesCount();
    MatchRecorder::Score(next.Player1ServesNextPoint());
}

void MatchFlow::MatchEnd(bool playerWon) {
    _matchDecided = true;
    switch (GameModel::TennisGameMode) {
        case TennisGameMode::QuickMatch:
            Invoke(&MatchFlow::ShowMatchOverUI, 2.0f);
            Invoke(&MatchFlow::ShowAd, _adDelayTime);
            break;
        case TennisGameMode::Tournament:
            // The next match, or the lost one played again, is a match of its own: from the seed
            // this one's random source gives now (one seed still gives one whole tournament). From
            // the same seed, a lost match would come round again as it went, and a bot would lose
            // it for ever.
            GameModel::MatchSeed = Random::NextSeed();
            if (playerWon && TournamentRegistry::CurrentStage() == 3) {
                AnalyticsIntegration::LogEvent("Won Tournament");
                SceneManager::LoadScene("PlayerWinTournamentAnimation");
                TournamentRegistry::EndTournament();
            } else if (playerWon) {
                TournamentRegistry::SetCurrentStage(TournamentRegistry::CurrentStage() + 1);
                AnalyticsIntegration::LogEvent("Won Tournament Match");
                SceneManager::LoadScene("PlayerWinMatchAnimation");
            } else {
                AnalyticsIntegration::LogEvent("Lost Tournament Match");
                GameModel::LostTournamentMatch = true;
                TennisBackground::SelectRandom();
                SceneManager::LoadScene("GameTennis");
            }
            break;
        case TennisGameMode::Training:
            break;
    }
}

void MatchFlow::ShowAd() {
    float now = Time::timeSinceLevelLoad;
    if (now > lastAdTime + 3.0f) {
        InterstitialIntegration::ShowInterstitial();
        lastAdTime = now;
    }
}

void MatchFlow::OnNextRound() {
    if (Training()) return;
    GameModel::Player1Lost = false;
    if (GameModel::GameUI) GameModel::GameUI->PlayFadeFromWhite();
    TennisScore* score = GameModel::TennisGameScoring.get();
    if (!score) return;  // no match has begun (Init makes the score): no next serve to set up
    // The point's serve was counted when it ended (reset with a won game), so every game, and
    // every tie-break, starts from side A.
    if (score->NextServeIsPlayer1())
        StartActionPlayer1Serve();
    else
        StartActionOpponentServe();
}

void MatchFlow::ShowMatchOverUI() {
    if (_gameUIManager) _gameUIManager->SetMatchOverUI();
}

void MatchFlow::OnButtonPause() {
    AnalyticsIntegration::LogEvent("OnButtonPause");
    Time::timeScale = 0.0f;
    if (GameModel::SoundsController) GameModel::SoundsController->PlayButtonAudio();
    if (_gameUIManager) _gameUIManager->SetGamePausedUI();
    // The pause screen shows the scene as it is, without a point's fade over it.
    if (GameModel::GameUI) GameModel::GameUI->DisableFadeFromWhite();
    _gameAction = &MatchFlow::NoAction;
    GameModel::OnGamePauseEventInvoke(true);
}

void MatchFlow::OnApplicationPause(bool paused) {
    // A phone's player who leaves the game (another app, a hidden browser tab) comes back to the
    // pause screen, not to a rally that went on; only the player resumes. A desktop window that
    // loses focus plays on, as before.
    if (Application::isDesktop || !paused || _matchDecided || _gameAction == &MatchFlow::NoAction) return;
    OnButtonPause();
}

void MatchFlow::OnBackKey() {
    if (!_matchDecided) {
        OnButtonPause();
        return;
    }
    // Nothing to pause and no serve to resume to: the way on is the menu, asked for once.
    if (!IsInvoking(&MatchFlow::MainMenu)) GoToMainMenu();
}

void MatchFlow::OnButtonResume() {
    AnalyticsIntegration::LogEvent("OnButtonResume");
    if (_gameAction == &MatchFlow::ActionGameOver || _gameAction == &MatchFlow::ActionLocationComplete) return;
    Time::timeScale = 1.0f;
    if (GameModel::SoundsController) GameModel::SoundsController->PlayButtonAudio();
    if (_gameUIManager) _gameUIManager->SetGameUI();
    _gameAction = &MatchFlow::GameAction;
    GameModel::OnGamePauseEventInvoke(false);
}

void MatchFlow::GoToMainMenu() {
    InterstitialIntegration::ReturnedFromGame = true;
    GameModel::TennisGameState = TennisGameState::RoundOver;
    Time::timeScale = 1.0f;
    Log::Write("csGameManager GoToMainMenu");
    if (GameModel::GameUI) GameModel::GameUI->PlayFadeToWhite();
    Invoke(&MatchFlow::MainMenu, 0.5f);
}

void MatchFlow::MainMenu() {
    Log::Write("csGameManager GoToMainMenu");
    SceneManager::LoadScene("MainMenu");
}

void MatchFlow::OnButtonReplayMatch() {
    // Training's court is always the same one; a match again gets a new background.
    if (GameModel::TennisGameMode != TennisGameMode::Training) TennisBackground::SelectRandom();
    SceneManager::ReloadCurrent();
}

void MatchFlow::QuitGame() { Application::Quit(); }

void MatchFlow::OnButtonMap() {
    InterstitialIntegration::ReturnedFromGame = true;
    AnalyticsIntegration::LogEvent("OnButtonMap");
    if (GameModel::SoundsController) GameModel::SoundsController->PlayButtonAudio();
    Time::timeScale = 1.0f;
    if (_gameUI) _gameUI->StartFadeBlack();
    GameModel::OnGamePauseEventInvoke(true);
    if (GameModel::Player) GameModel::Player->SetEnabled(true);
    GameModel::OnStartLoadMapInvoke();
    Invoke(&MatchFlow::InvokeLoadMap, 1.0f);
}

void MatchFlow::InvokeLoadMap() { SceneManager::LoadScene("Map"); }

void MatchFlow::LoadOutro() { SceneManager::LoadScene("Outro0"); }
