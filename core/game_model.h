#pragma once
// The process-wide hub of the match: references to the live actors of the match scene, the
// match state, mode and format, the score record, the cross-component events and the settings
// backed by the preference store. Static members only; values survive scene loads.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/game_enums.h"
#include "core/tennis_score.h"
#include "platform/event.h"
#include "platform/mathf.h"
#include "platform/random.h"

class Transform;
class GameObject;
class PlayerFigure;
class MatchFlow;
class GameUI;
class SoundsController;
class EnemyTennisPlayerInfo;

// Who sent the ball on its way.
enum class BallStriker { Player, Opponent, Machine };

class GameModel {
public:
    GameModel() = delete;

    // Live objects of the match scene. Each object clears its own reference when it ends, so a
    // reference is either the live object or empty.
    static inline Transform* CameraPivot = nullptr;
    static inline Transform* PlayerTransform = nullptr;
    static inline PlayerFigure* Player = nullptr;
    static inline MatchFlow* GameManager = nullptr;
    static inline ::GameUI* GameUI = nullptr;
    static inline ::SoundsController* SoundsController = nullptr;

    // Match state.
    static inline ::TennisGameState TennisGameState = ::TennisGameState::PlayerServe;
    static inline ::TennisGameMode TennisGameMode = ::TennisGameMode::QuickMatch;
    static inline ::QuickMatchType QuickMatchTypeEnum = ::QuickMatchType::OneShortSet;
    static inline int32_t SetsCountMax = 1;
    static inline int32_t GamesInSetMax = 1;
    static inline std::unique_ptr<TennisScore> TennisGameScoring;
    static inline std::vector<SetStatistic> SetStatistics;
    static inline std::shared_ptr<EnemyTennisPlayerInfo> OpponentInfo;
    static inline bool PlayerWasLastToServe = false;
    static inline bool Player1Lost = false;
    static inline bool StartedFromGameScene = true;
    static inline bool LostTournamentMatch = false;
    // The seed every match scene restarts the random source from when its match is set up, so a
    // match plays the same whatever ran before it in the process (a replay plays it again).
    static inline uint32_t MatchSeed = Random::kStartSeed;
    // The smoothed rate of drawn frames, in frames per second (FPSCounter publishes it).
    static inline float Framerate = 0.0f;

    static float Skill() { return 0.8f; }

    // Events. Components subscribe when enabled and unsubscribe when disabled.
    static inline Event<> OnTennisScoreChanged;
    static inline Event<> OnPlayerServe;
    static inline Event<> OnPlayerAttack;
    static inline Event<bool> PauseEvent;
    static inline Event<> OnStartLoadMap;
    // Raised by the ball, so the sound and the banner never need to be known by it: the moment
    // of the bounce cue, and a ball gone out (true when the player wins the point by it).
    static inline Event<> OnBallBounce;
    static inline Event<bool> OnBallOut;
    // A stroke has sent the ball off (a swing that misses or comes too late sends nothing): the
    // training count and the first-match hints follow the rally by it.
    static inline Event<BallStriker> OnBallStruck;
    // The free ball's first contact that settles a point, just before the point is added: where
    // it happened, and whether it met the net.
    static inline Event<Vector3, bool> OnBallContact;

    static void OnTennisScoreChangeInvoke();
    static void OnPlayerServeInvoke() { OnPlayerServe.Invoke(); }
    static void OnPlayerAttackInvoke() { OnPlayerAttack.Invoke(); }
    static void OnGamePauseEventInvoke(bool isPaused) { PauseEvent.Invoke(isPaused); }
    static void OnStartLoadMapInvoke() { OnStartLoadMap.Invoke(); }

    // Settings and progress: every get reads the store, every set writes it at once.
    // The most gold a save can hold; a larger stored amount reads as this.
    static constexpr float GoldMax = 1.0e6f;
    // The name field's limit; a longer stored name reads cut to it.
    static constexpr size_t PlayerNameMaxChars = 14;
    static float Gold();
    static void SetGold(float v);
    static void AddGold(float delta);
    static float Difficulty();
    static void SetDifficulty(float v);
    static int BallTrail();
    static void SetBallTrail(int v);
    static int QuickMatchType();
    static void SetQuickMatchType(int v);
    static std::string PlayerName();
    static void SetPlayerName(const std::string& v);
    static bool BirdEnabled();
    static void SetBirdEnabled(bool v);
    static bool BallPassesThroughPlayer();
    static void SetBallPassesThroughPlayer(bool v);
    static bool ShopTutorialFinished();
    static void SetShopTutorialFinished(bool v);

    // Resets the per-match state; the match flow calls it once during set-up.
    static void StartGame();
    // Every match field back to its start-up value (the live references clear themselves as
    // their objects end); the settings stay in the store.
    static void ResetProcessState();

    // Booleans in the store: 1 is true, anything else false; the default goes in as 1 or 0.
    static bool GetBool(const std::string& key, bool defaultValue);
    static void SetBool(const std::string& key, bool value);

};
