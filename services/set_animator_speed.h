#pragma once
// Sets an animator's playback speed when it starts.
#include "platform/component.h"

class Animator;

class SetAnimatorSpeed : public Component {
public:
    Animator* _animator = nullptr;
    float _speed = 1.0f;

    void Start() override;
};
