#pragma once
// The settings panel: the ball-trail style (a button that cycles Type A, Type B, Off) and two
// switches, the companion bird and whether the ball passes through the player's figure.
#include "platform/component.h"

class AudioSource;

class Text;
class Toggle;

class SettingsPanelUI : public Component {
public:
    Text* _textBallTrail = nullptr;
    Toggle* _toggleBirdEnabled = nullptr;
    Toggle* _toggleBallPassThroughPlayer = nullptr;
    AudioSource* _buttonSound = nullptr;  // the click

    void OnEnable() override { RefreshSettings(); }

    void OnPressButtonTrail();
    void OnTogglePressed();
    void RefreshSettings();
    void PlayButtonSound();

    static const char* TrailLabel(int ballTrail);
};
