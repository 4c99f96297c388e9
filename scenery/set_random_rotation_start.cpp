/*
 * Waits 0.2 seconds, then adds 0 to 359 whole degrees about y to whatever rotation the object has
 * by then.
 */
#include "scenery/set_random_rotation_start.h"

#include "platform/random.h"
#include "platform/transform.h"

void SetRandomRotationStart::Start() { Invoke(&SetRandomRotationStart::Turn, 0.2f); }

void SetRandomRotationStart::Turn() { transform()->Rotate({0, static_cast<float>(Random::Range(0, 360)), 0}); }
