/*
 * Writes the configured speed once, at start, and leaves a missing animator alone.
 */
#include "services/set_animator_speed.h"

#include "platform/animation/animator.h"

void SetAnimatorSpeed::Start() {
    if (_animator) _animator->speed = _speed;
}
