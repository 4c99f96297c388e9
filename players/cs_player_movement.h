#pragma once
// Runs the player's figure about the court from the joystick, the keys or a gamepad.
#include "platform/component.h"

class csPlayerMovement : public Component {
public:
    static inline csPlayerMovement* Instance = nullptr;

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
    // Stops the figure's animation and motion after it has been placed.
    void Reset() { ++resetCount; }
    int resetCount = 0;
};
