/*
 * Scales x and z separately by 1 to 1.5 and y by 0.5 to 1.3, so a height of 2 ends between 1 and
 * 2.6.
 */
#include "scenery/post_apoc_rock_scale_randomize.h"

#include "platform/random.h"
#include "platform/transform.h"

void PostApocRockScaleRandomize::Start() {
    Transform* t = transform();
    Vector3 s = t->localScale();
    s.x += s.x * Random::value() * 0.5f;
    s.y += Random::Range(-0.5f * s.y, 0.3f * s.y);
    s.z += s.z * Random::value() * 0.5f;
    t->SetLocalScale(s);
}
