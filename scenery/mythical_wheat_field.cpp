/*
 * Picks one of three states at start and hides stalks from the front of the list, creating a cut
 * one where each stood.
 */
#include "scenery/mythical_wheat_field.h"

#include "platform/game_factory.h"
#include "platform/game_object.h"
#include "platform/random.h"

void MythicalWheatField::Start() {
    const int n = static_cast<int>(_wheat.size());
    switch (Random::Range(0, 3)) {
        // The integer Range leaves out its upper bound, so with 10 stalks this cuts the first 0 to
        // 9, never the whole list.
        case 0: Cut(Random::Range(0, n)); break;  // semi-cut
        case 1: break;                             // standing
        default: Cut(n); break;                    // cut
    }
}

void MythicalWheatField::Cut(int count) {
    for (int i = 0; i < count && i < static_cast<int>(_wheat.size()); ++i) {
        GameObject* w = _wheat[static_cast<size_t>(i)];
        // An empty slot still uses up one of the count.
        if (!w) continue;
        w->SetActive(false);
        if (_cutWheat)
            GameFactory::Instantiate(_cutWheat, w->transform()->position(), Quaternion(1, 0, 0, 0), transform());
    }
}
