#pragma once
// A smoothed frame rate: each frame's time moves the running frame time a tenth of the way;
// its inverse is published as GameModel::Framerate and shown, cut to a whole number, in the
// readout when there is one.
#include "platform/component.h"

class Text;

class FPSCounter : public Component {
public:
    float deltaTime = 0.0f;
    Text* _textFps = nullptr;

    void Update() override;

private:
    int _shown = -1;
};
