#pragma once
// The full-screen stand-in for an ad: a dark page with a label, gone on a click or after a few
// seconds of real time, whatever the game's time scale.
#include "platform/component.h"

class PlaceholderInterstitial : public Component {
public:
    static constexpr float ShowSeconds = 3.0f;

    // Builds the page on top of the current scene.
    static GameObject* Show();

    void Update() override;
    void Close();

private:
    float _shownFor = 0.0f;
    bool _closed = false;
};
