#pragma once
// The shared enumerations of the match, each a 32-bit integer.
#include <cstdint>

enum class TennisGameState : int32_t {
    PlayerServe = 0,
    OpponentServe = 1,
    BallFlyToPlayer = 2,
    BallFlyToOpponent = 3,
    RoundOver = 4,
    TrainingMachineServe = 5,
};

enum class TennisGameMode : int32_t { QuickMatch = 0, Training = 1, Tournament = 2 };

enum class QuickMatchType : int32_t { OneShortSet = 0, ThreeShortSets = 1, ThreeFullSets = 2 };

// Names the two set lengths; the formats set the games threshold directly.
enum class TennisSetType : int32_t { Short = 0, Full = 1 };

enum class BallHitTypes : int32_t { Lob = 0, Slice = 1, Volley = 2 };

enum class CharacterCustomizationTypes : int32_t {
    Hat = 0,
    Arms = 1,
    Racket = 2,
    Legs = 3,
    Shirt = 4,
    Shoes = 5,
    Shorts = 6,
};

const char* ToString(TennisGameState v);
const char* ToString(TennisGameMode v);
const char* ToString(QuickMatchType v);
const char* ToString(BallHitTypes v);
const char* ToString(CharacterCustomizationTypes v);
