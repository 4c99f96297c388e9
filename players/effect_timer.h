#pragma once
// An effect's timer: removes a one-shot effect object half a second after it starts.
#include "platform/component.h"

class EffectTimer : public Component {
public:
    float lifetime = 0.5f;

    void Start() override { Invoke(&EffectTimer::DestroySelf, lifetime); }
    void DestroySelf();
};
