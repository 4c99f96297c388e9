/*
 * Negates the local x scale when the draw is above 0.5, which mirrors the object and keeps its
 * size; only a flipped object is logged.
 */
#include "scenery/random_flip_x.h"

#include "platform/random.h"
#include "platform/transform.h"
#include "platform/game_object.h"
#include "platform/log.h"

void RandomFlipX::Start() {
    if (Random::value() <= 0.5f) return;
    Vector3 s = transform()->localScale();
    s.x = -s.x;
    transform()->SetLocalScale(s);
    Log::Write("RandomFlipX: " + gameObject()->name);
}
