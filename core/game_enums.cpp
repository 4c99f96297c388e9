/*
 * Turns enumerators into their own names as text. Each overload returns a string literal, so the
 * pointer stays valid for the whole run and must not be freed.
 */
#include "core/game_enums.h"

const char* ToString(TennisGameState v) {
    switch (v) {
        case TennisGameState::PlayerServe: return "PlayerServe";
        case TennisGameState::OpponentServe: return "OpponentServe";
        case TennisGameState::BallFlyToPlayer: return "BallFlyToPlayer";
        case TennisGameState::BallFlyToOpponent: return "BallFlyToOpponent";
        case TennisGameState::RoundOver: return "RoundOver";
        case TennisGameState::TrainingMachineServe: return "TrainingMachineServe";
    }
    // Reached only by a number outside the enumeration, such as a bad integer cast to it. Keeping
    // this after the switch, with no default case, lets compilers that check enum switches warn
    // when a new state has no name here.
    return "?";
}

const char* ToString(TennisGameMode v) {
    switch (v) {
        case TennisGameMode::QuickMatch: return "QuickMatch";
        case TennisGameMode::Training: return "Training";
        case TennisGameMode::Tournament: return "Tournament";
    }
    return "?";
}

// Overloads are picked by the enum type alone, so a plain integer must be cast to its enumeration
// first; 2 cast to this type gives "ThreeFullSets".
const char* ToString(QuickMatchType v) {
    switch (v) {
        case QuickMatchType::OneShortSet: return "OneShortSet";
        case QuickMatchType::ThreeShortSets: return "ThreeShortSets";
        case QuickMatchType::ThreeFullSets: return "ThreeFullSets";
    }
    return "?";
}

const char* ToString(BallHitTypes v) {
    switch (v) {
        case BallHitTypes::Lob: return "Lob";
        case BallHitTypes::Slice: return "Slice";
        case BallHitTypes::Volley: return "Volley";
    }
    return "?";
}

const char* ToString(CharacterCustomizationTypes v) {
    switch (v) {
        case CharacterCustomizationTypes::Hat: return "Hat";
        case CharacterCustomizationTypes::Arms: return "Arms";
        case CharacterCustomizationTypes::Racket: return "Racket";
        case CharacterCustomizationTypes::Legs: return "Legs";
        case CharacterCustomizationTypes::Shirt: return "Shirt";
        case CharacterCustomizationTypes::Shoes: return "Shoes";
        case CharacterCustomizationTypes::Shorts: return "Shorts";
    }
    return "?";
}
