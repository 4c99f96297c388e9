#pragma once
// The settings panel: the ball-trail style (a button that cycles Type A, Type B, Off) and three
// switches, the companion bird, whether the ball passes through the player's figure, and the
// touch controls kept on screen whatever the player plays with.
#include "platform/component.h"

class AudioSource;

class Text;
class Toggle;

class SettingsPanelUI : public Component {
public:
    Text* _textBallTrail = nullptr;
    Toggle* _toggleBirdEnabled = nullptr;
    Toggle* _toggleBallPassThroughPlayer = nullptr;
    Toggle* _toggleAlwaysShowTouchControls = nullptr;
    AudioSource* _buttonSound = nullptr;  // the click

    void OnEnable() override { RefreshSettings(); }

    void OnPressButtonTrail();
    void OnTogglePressed();
    void RefreshSettings();
    void PlayButtonSound();

    static const char* TrailLabel(int ballTrail);
};
