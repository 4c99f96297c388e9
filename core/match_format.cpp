#include "core/match_format.h"

#include "core/game_model.h"

void MatchFormat::ApplyQuickMatch(QuickMatchType type) {
    GameModel::QuickMatchTypeEnum = type;
    switch (type) {
        case QuickMatchType::OneShortSet:
            GameModel::SetsCountMax = 1;
            GameModel::GamesInSetMax = 4;
            break;
        case QuickMatchType::ThreeShortSets:
            GameModel::SetsCountMax = 2;
            GameModel::GamesInSetMax = 4;
            break;
        case QuickMatchType::ThreeFullSets:
            GameModel::SetsCountMax = 2;
            GameModel::GamesInSetMax = 6;
            break;
    }
}
