/*
 * Adds a whole number of degrees from -20 to 19 about y, as the integer Range leaves out its upper
 * bound.
 */
#include "scenery/rotate_a_bit_on_start.h"

#include "platform/random.h"
#include "platform/transform.h"

void RotateABitOnStart::Start() {
    if (Random::value() > 0.5f) transform()->Rotate({0, static_cast<float>(Random::Range(-20, 20)), 0});
}
