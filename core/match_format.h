#pragma once
// The numbers each quick-match format sets on the game model.
#include "core/game_enums.h"

namespace MatchFormat {
// Writes the format and its sets-to-win and games threshold to the game model.
void ApplyQuickMatch(QuickMatchType type);
}
