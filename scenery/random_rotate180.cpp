/*
 * Adds a half turn about y to the present rotation when the draw is above 0.5.
 */
#include "scenery/random_rotate180.h"

#include "platform/random.h"
#include "platform/transform.h"

void RandomRotate180::Start() {
    if (Random::value() > 0.5f) transform()->Rotate({0, 180.0f, 0});
}
