#pragma once
// The blinking arrow that shows where the opponent is about to serve from.
#include "platform/component.h"

class ArrowBleep : public Component {
public:
    static inline ArrowBleep* Instance = nullptr;

    GameObject* _arrow = nullptr;

    void Awake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

    // One blink sequence: shown and hidden every 0.3 s, hidden from 1.5 s on.
    void PlayAnimation();
    void UpdateAnimation();
    void StopAnim();
};
