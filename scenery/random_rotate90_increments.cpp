/*
 * Waits 0.2 seconds, then adds 0 to 4 quarter turns about y. As 0 and 4 both leave the heading
 * unchanged, that outcome is twice as likely as 90, 180 or 270 degrees.
 */
#include "scenery/random_rotate90_increments.h"

#include "platform/random.h"
#include "platform/transform.h"

void RandomRotate90Increments::Start() { Invoke(&RandomRotate90Increments::Turn, 0.2f); }

void RandomRotate90Increments::Turn() { transform()->Rotate({0, 90.0f * static_cast<float>(Random::Range(0, 5)), 0}); }
