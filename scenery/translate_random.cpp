/*
 * Draws the two offsets separately, so the object lands in a square around its place: with
 * _offsetMax 1 the corners lie about 1.41 away.
 */
#include "scenery/translate_random.h"

#include "platform/random.h"
#include "platform/transform.h"

void TranslateRandom::Start() {
    Transform* t = transform();
    const float x = Random::Range(-_offsetMax, _offsetMax);
    const float z = Random::Range(-_offsetMax, _offsetMax);
    t->SetPosition(t->position() + t->right() * x + t->forward() * z);
}
