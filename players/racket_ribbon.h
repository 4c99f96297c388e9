#pragma once
// The racket's ribbon, the trail object's driver: when it starts it hangs the object on the player's right
// hand (the bone the scene's settings name) and starts the trail of its child "Trail"; every
// frame, after the figure's animation, it feeds the trail its samples and rebuilds the band.
#include "platform/component.h"

class RibbonTrail;

class RacketRibbon : public Component {
public:
    // Frame times above this are taken as this, so a stall never stretches the band.
    static constexpr float kMaxFrameTime = 0.066f;

    RibbonTrail* ribbonTrail = nullptr;
    float t = 0.033f;                   // this frame's time
    float tempT = 0.0f;                 // sampling clock carried between frames
    float animationIncrement = 0.003f;  // seconds between samples

    void Start() override;
    void LateUpdate() override;
};
