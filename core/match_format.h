#pragma once
// The numbers each quick-match format sets on the game model.
#include <cstdint>

#include "core/game_enums.h"

namespace MatchFormat {
struct Numbers {
    int32_t setsCountMax;   // sets a side needs to win the match
    int32_t gamesInSetMax;  // the set's games threshold: won at one more, tie-break at it all
};
Numbers Of(QuickMatchType type);
// Writes the format and its sets-to-win and games threshold to the game model.
void ApplyQuickMatch(QuickMatchType type);
}  // namespace MatchFormat
