#pragma once
// A facility that takes part in the frame: physics, input, animation, rendering, audio. Each has
// a real and a headless implementation; game code never knows which one runs.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnPhysicsStep(float /*fixedDt*/) {}  // after FixedUpdate: simulate, report contacts
    virtual void OnInput() {}                         // before Update
    virtual void OnAnimate(float /*dt*/) {}           // after Update and the delayed calls
    virtual void OnRender() {}                        // after LateUpdate
    virtual void OnSceneUnloading() {}                // before the old scene's objects end
    virtual void OnSceneLoaded() {}                   // after the new scene was built
};
