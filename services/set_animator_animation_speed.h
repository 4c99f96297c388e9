#pragma once
// Starts one state of an animator from its beginning when it starts, at a playback speed of
// its own (so copies of one object need not move in step).
#include <string>

#include "platform/component.h"

class Animator;

class SetAnimatorAnimationSpeed : public Component {
public:
    Animator* _animator = nullptr;
    std::string _animationName;
    float _speed = 1.0f;

    void Start() override;
};
