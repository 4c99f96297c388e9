/*
 * Keeps the settings in the preference store under fixed keys and resets the match state at two
 * depths. Numeric settings pass their default and limits with each read, so callers need no checks
 * of their own. StartGame clears only what one match accumulates, while ResetProcessState also
 * drops the mode, format, opponent and seed.
 */
#include "core/game_model.h"

#include "core/tournament_registry.h"
#include "platform/log.h"
#include "platform/player_prefs.h"

void GameModel::OnTennisScoreChangeInvoke() {
    Log::Write("OnTennisScoreChangeInvoke");
    OnTennisScoreChanged.Invoke();
}

bool GameModel::GetBool(const std::string& key, bool defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void GameModel::SetBool(const std::string& key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

// Stored numbers are checked on every read (PlayerPrefs): a damaged or edited save can hold NaN,
// infinities or values that would stall a match or overflow a counter.
float GameModel::Gold() { return PlayerPrefs::GetFloat("GOLD", 0.0f, 0.0f, GoldMax); }
// No range is passed here; the limits of 0 and GoldMax apply when Gold() reads the value back.
void GameModel::SetGold(float v) { PlayerPrefs::SetFloat("GOLD", v); }
// Applied as an addition in the write itself: two copies of the game earning at once keep both.
void GameModel::AddGold(float delta) { PlayerPrefs::AddFloat("GOLD", delta, 0.0f, 0.0f, GoldMax); }

// The stored setting counts only when neither earlier case applies. A tournament ignores it and
// climbs by stage: a CurrentStage() of 0 gives 0.4, and 3 gives 0.7.
float GameModel::Difficulty() {
    if (StartedFromGameScene) return 0.5f;
    // The leading :: is needed because the static member of the same name hides the enum inside
    // this class.
    if (TennisGameMode == ::TennisGameMode::Tournament)
        return 0.4f + 0.1f * static_cast<float>(TournamentRegistry::CurrentStage());
    return PlayerPrefs::GetFloat("DIFFICULTY", 0.5f, 0.0f, 1.0f);
}
void GameModel::SetDifficulty(float v) { PlayerPrefs::SetFloat("DIFFICULTY", v); }

int GameModel::BallTrail() { return PlayerPrefs::GetInt("BALL_TRAIL", 0, 0, 2); }
void GameModel::SetBallTrail(int v) { PlayerPrefs::SetInt("BALL_TRAIL", v); }

// The limits 0 to 2 match the values of the QuickMatchType enum, which this getter returns as a
// plain int.
int GameModel::QuickMatchType() { return PlayerPrefs::GetInt("QUICK_MATCH_TYPE", 0, 0, 2); }
void GameModel::SetQuickMatchType(int v) { PlayerPrefs::SetInt("QUICK_MATCH_TYPE", v); }

std::string GameModel::PlayerName() { return PlayerPrefs::GetString("PLAYER_NAME", "Player1", PlayerNameMaxChars); }
void GameModel::SetPlayerName(const std::string& v) { PlayerPrefs::SetString("PLAYER_NAME", v); }

bool GameModel::BirdEnabled() { return GetBool("BIRD_ENABLED", true); }
void GameModel::SetBirdEnabled(bool v) { SetBool("BIRD_ENABLED", v); }

bool GameModel::BallPassesThroughPlayer() { return GetBool("BALL_THROUGH_PLAYER", true); }
void GameModel::SetBallPassesThroughPlayer(bool v) { SetBool("BALL_THROUGH_PLAYER", v); }

bool GameModel::ShopTutorialFinished() { return GetBool("SHOP_TUTORIAL_FINISHED", true); }
void GameModel::SetShopTutorialFinished(bool v) { SetBool("SHOP_TUTORIAL_FINISHED", v); }

void GameModel::StartGame() {
    Player1Lost = false;
    // Replaces and frees the previous score, so a raw pointer kept from an earlier match dangles
    // after this.
    TennisGameScoring = std::make_unique<TennisScore>();
    SetStatistics.clear();
}

void GameModel::ResetProcessState() {
    TennisGameState = ::TennisGameState::PlayerServe;
    TennisGameMode = ::TennisGameMode::QuickMatch;
    QuickMatchTypeEnum = ::QuickMatchType::OneShortSet;
    SetsCountMax = 1;
    GamesInSetMax = 1;
    // Leaves no score object at all until StartGame makes one, so the pointer is null in between.
    TennisGameScoring.reset();
    SetStatistics.clear();
    OpponentInfo.reset();
    PlayerWasLastToServe = false;
    Player1Lost = false;
    // While this is true, Difficulty() returns 0.5 whatever the mode or the stored setting.
    StartedFromGameScene = true;
    LostTournamentMatch = false;
    MatchSeed = Random::kStartSeed;
}
