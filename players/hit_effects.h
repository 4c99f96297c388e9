#pragma once
// The burst shown where a racket meets the ball: one of two round bursts at the hitter, or a
// directional one at its hit point, each 0.3 above, chosen at random.
#include "platform/mathf.h"

class Transform;

namespace HitEffects {
void Spawn(const Vector3& hitterPosition, const Transform* hitPoint);
}
