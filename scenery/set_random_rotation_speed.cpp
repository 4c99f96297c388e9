/*
 * Overwrites the angles of the linked Rotate with a y value drawn once, in degrees per frame.
 */
#include "scenery/set_random_rotation_speed.h"

#include "platform/random.h"

void SetRandomRotationSpeed::Start() {
    if (_rotate) _rotate->Vector = Vector3(0, Random::Range(_min, _max), 0);
}
