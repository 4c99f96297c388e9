#include "players/hit_effects.h"

#include <string>

#include "platform/game_factory.h"
#include "platform/random.h"
#include "platform/transform.h"

void HitEffects::Spawn(const Vector3& hitterPosition, const Transform* hitPoint) {
    const Vector3 lift(0, 0.3f, 0);
    if (Random::value() > 0.5f) {
        GameFactory::Create("TennisFx/Expl" + std::to_string(Random::Range(0, 2)), hitterPosition + lift);
    } else {
        Vector3 at = hitPoint ? hitPoint->position() : hitterPosition;
        GameFactory::Create("TennisFx/ExplDirectional", at + lift);
    }
}
