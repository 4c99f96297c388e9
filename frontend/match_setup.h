#pragma once
// What choosing a mode prepares before the match scene loads. The main menu's buttons and the
// command line's --mode call the same steps, so a simulated match starts as a played one does.
#include <cstdint>

#include "core/game_enums.h"

namespace MatchSetup {
// Training is always played before the first background.
void Training();
// A quick match of the given format. Matches are played before a random background, drawn
// when the mode is chosen (TennisBackground::SelectRandom), before the screens that lead there.
void QuickMatch(QuickMatchType format);
// The saved tournament, or a new one when none is in progress.
void Tournament();
// Each of the three above also draws the seed its matches play from (GameModel::MatchSeed).

// A quick match as `courtside --mode quick --seed N` sets it up, and the balance table with it:
// the source starts from the seed, then the background, the match's seed and the opponent are
// drawn from it in the menu's order. One seed thus gives one match in any process.
void SeededQuickMatch(QuickMatchType format, uint32_t seed);
}  // namespace MatchSetup
