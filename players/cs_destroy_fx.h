#pragma once
// Removes a one-shot effect object half a second after it starts.
#include "platform/component.h"

class csDestroyFX : public Component {
public:
    float lifetime = 0.5f;

    void Start() override { Invoke(&csDestroyFX::DestroySelf, lifetime); }
    void DestroySelf();
};
