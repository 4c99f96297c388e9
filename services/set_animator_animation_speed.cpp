/*
 * Does nothing without an animator; otherwise it restarts the named state, then sets the playback
 * speed.
 */
#include "services/set_animator_animation_speed.h"

#include "platform/animation/animator.h"

void SetAnimatorAnimationSpeed::Start() {
    if (!_animator) return;
    _animator->Play(_animationName, 0, 0.0f);
    _animator->speed = _speed;
}
