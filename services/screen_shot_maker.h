#pragma once
// A development aid for capturing the game (development mode only): K saves the screen at twice
// its resolution as "Screens<counter>.png" in the data folder; Z, X or C (the shot keys) freeze
// the game a moment after the stroke, within 0.2 s, and the next press lets it run again.
#include "platform/component.h"

class ScreenShotMaker : public Component {
public:
    static inline int counter = 0;
    static constexpr int SuperSize = 2;
    static constexpr float MaxPauseDelay = 0.2f;

    void Update() override;
    void TogglePause();
};
