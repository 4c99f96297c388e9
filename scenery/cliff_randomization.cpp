/*
 * Shifts the object by up to 3 units along its own up axis, then adds up to 0.3 either way to its
 * vertical scale.
 */
#include "scenery/cliff_randomization.h"

#include "platform/random.h"
#include "platform/transform.h"

void CliffRandomization::Start() {
    Transform* t = transform();
    t->SetPosition(t->position() + t->up() * Random::Range(-3.0f, 3.0f));
    Vector3 s = t->localScale();
    s.y += Random::Range(-0.3f, 0.3f);
    t->SetLocalScale(s);
}
