/*
 * Looks up the sets to win and games threshold for a quick-match type and stores them with the
 * type on the game model.
 */
#include "core/match_format.h"

#include "core/game_model.h"

MatchFormat::Numbers MatchFormat::Of(QuickMatchType type) {
    switch (type) {
        case QuickMatchType::OneShortSet: return {1, 4};
        case QuickMatchType::ThreeShortSets: return {2, 4};
        case QuickMatchType::ThreeFullSets: return {2, 6};
    }
    // A value outside the enum falls back to one short set.
    return {1, 4};
}

void MatchFormat::ApplyQuickMatch(QuickMatchType type) {
    const Numbers n = Of(type);
    GameModel::QuickMatchTypeEnum = type;
    GameModel::SetsCountMax = n.setsCountMax;
    GameModel::GamesInSetMax = n.gamesInSetMax;
}
