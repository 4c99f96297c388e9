#pragma once
// Samples the frame rate: the mean of the frames' instantaneous rates over each interval. The
// rate stays 0 until the first interval has ended.
#include "platform/component.h"

class Text;

class HUDFPS : public Component {
public:
    float updateInterval = 0.5f;
    float accum = 0.0f;
    int frames = 0;
    float timeleft = 0.0f;
    float fps = 0.0f;
    Text* _text = nullptr;  // optional readout

    void Start() override;
    void Update() override;
};
