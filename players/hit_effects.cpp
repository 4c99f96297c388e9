/*
 * Makes one burst per call through GameFactory, chosen by chance, and keeps no reference to it.
 */
#include "players/hit_effects.h"

#include <string>

#include "platform/game_factory.h"
#include "platform/random.h"
#include "platform/transform.h"

void HitEffects::Spawn(const Vector3& hitterPosition, const Transform* hitPoint) {
    // Kept as strings once, so a stroke builds no path.
    static const std::string kExpl[2] = {"TennisFx/Expl0", "TennisFx/Expl1"};
    static const std::string kDirectional = "TennisFx/ExplDirectional";
    const Vector3 lift(0, 0.3f, 0);
    // A draw above 0.5 picks a round burst; the integer Range leaves out its upper bound, so the
    // index is 0 or 1.
    if (Random::value() > 0.5f) {
        GameFactory::Create(kExpl[Random::Range(0, 2)], hitterPosition + lift);
    } else {
        Vector3 at = hitPoint ? hitPoint->position() : hitterPosition;
        GameFactory::Create(kDirectional, at + lift);
    }
}
