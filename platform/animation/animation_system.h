#pragma once
// Advances and applies every enabled Animation and Animator once a frame, after Update and the
// delayed calls and before LateUpdate (EngineSystem::OnAnimate), on scaled time. Players join
// while enabled; the system is made, and joins the engine, when the first one does.
#include <vector>

#include "platform/engine_system.h"

class Animation;
class Animator;

class AnimationSystem : public EngineSystem {
public:
    static AnimationSystem& Get();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    void OnAnimate(float dt) override;

    // Called by the players as they are enabled and disabled.
    static void Register(Animation* a);
    static void Unregister(Animation* a);
    static void Register(Animator* a);
    static void Unregister(Animator* a);
    static int playerCount();

private:
    AnimationSystem() = default;

    template <typename T>
    struct Registry {
        std::vector<T*> items;
        bool iterating = false;
        bool holes = false;
        void Add(T* t);
        void Remove(T* t);
        void Compact();
    };
    Registry<Animation> _animations;
    Registry<Animator> _animators;
};
