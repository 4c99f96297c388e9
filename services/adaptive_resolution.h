#pragma once
// A one-time frame-rate test at start-up: three samples of the frame-rate sampler in the first
// second, the first of them a warm-up that does not count, and a machine whose last two average
// below the lowest acceptable rate gets the world drawn at a lower resolution and the lighter
// ball trail. Once per process, whichever scene runs it.
#include "platform/component.h"

class HUDFPS;

class AdaptiveResolution : public Component {
public:
    HUDFPS* _fps = nullptr;
    float fps1 = 0.0f, fps2 = 0.0f, fps3 = 0.0f;
    int _minFps = 45;
    // The test has been scheduled in this process.
    static inline bool _inited = false;

    // Only a run that draws and times real frames tests itself: the game clears this for a
    // headless run and for --no-adaptive-resolution, and tests leave it off unless they ask.
    static inline bool Enabled = false;
    // The rate the loop is held to (0: unpaced). A loop paced below the lowest acceptable rate
    // is judged against its own cap, so a player's --fps 30 does not read as a slow machine.
    static inline int FrameRateCap = 0;
    // The share of the resolution, on each axis, that a slow machine draws the world at.
    static constexpr float LowResolutionScale = 0.4f;
    static constexpr int LowResolutionBallTrail = 1;  // "Ball Trail: Type B"

    void Start() override;
    void OnDestroy() override;

    void SampleFps1();
    void SampleFps2();
    void SampleFps3();
    void Test();

private:
    float SamplerFps() const;
    bool _scheduled = false;
    bool _tested = false;
};
