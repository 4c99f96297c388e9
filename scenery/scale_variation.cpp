/*
 * Adds one amount to all three axes, so unequal proportions shift: (1, 2, 1) with 0.5 becomes
 * (1.5, 2.5, 1.5).
 */
#include "scenery/scale_variation.h"

#include "platform/random.h"
#include "platform/transform.h"

void ScaleVariation::Start() {
    const float d = Random::Range(-_variation, _variation);
    transform()->SetLocalScale(transform()->localScale() + Vector3(d, d, d));
}
