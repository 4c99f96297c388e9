/*
 * Adds 0 to 359 whole degrees about y to the present rotation when the draw is above 0.5.
 */
#include "scenery/rotate_on_start.h"

#include "platform/random.h"
#include "platform/transform.h"

void RotateOnStart::Start() {
    if (Random::value() > 0.5f) transform()->Rotate({0, static_cast<float>(Random::Range(0, 360)), 0});
}
