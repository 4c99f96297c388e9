#pragma once
// The game clock. The frame loop writes it; everything else only reads.
class Time {
public:
    static inline float deltaTime = 0.0f;           // scaled frame time
    static inline float unscaledDeltaTime = 0.0f;
    static constexpr float kStartFixedDeltaTime = 0.02f;
    static inline float fixedDeltaTime = kStartFixedDeltaTime;  // physics step, on scaled time
    static inline float time = 0.0f;                // scaled time since start-up
    static inline float unscaledTime = 0.0f;
    static inline float timeSinceLevelLoad = 0.0f;  // scaled time since the scene loaded ("scene time")
    static inline float timeScale = 1.0f;
    static inline int frameCount = 0;
    // A frame longer than this is cut short, so a long stall never turns into a jump.
    static constexpr float maximumDeltaTime = 0.333f;
};
