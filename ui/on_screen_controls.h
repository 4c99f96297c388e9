#pragma once
// The touch controls (the joystick and the three shot buttons) shown only where they are used:
// on a touch screen and from the first touch on any device, hidden while keys or a pad are what
// the player plays with. The saved setting ALWAYS_SHOW_TOUCH_CONTROLS keeps them up everywhere.
// Hidden, they cost nothing to draw; the swing cues that are not on the buttons stay.
#include <array>

#include "platform/component.h"

class OnScreenControls : public Component {
public:
    static constexpr const char* ALWAYS_SHOW_TOUCH_CONTROLS = "ALWAYS_SHOW_TOUCH_CONTROLS";
    static bool AlwaysShown();
    static void SetAlwaysShown(bool on);

    // Whether the controls are wanted now, given the saved setting.
    static bool Wanted(bool alwaysShown);

    std::array<GameObject*, 4> _controls{};  // set by the scene; empty slots are skipped

    void Start() override;
    void Update() override;
    bool shown() const { return _shown; }

private:
    void Show(bool on);
    bool _alwaysShown = false;  // read once: the switch is on the settings screen, not in a match
    bool _shown = true;
};
