#include "platform/animation/animation_system.h"

#include <algorithm>

#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/engine.h"
#include "platform/time.h"

template <typename T>
void AnimationSystem::Registry<T>::Add(T* t) {
    if (std::find(items.begin(), items.end(), t) == items.end()) items.push_back(t);
}

// A player can leave in the middle of the pass (a clip switches its object off): its slot is
// cleared then and closed up after the pass.
template <typename T>
void AnimationSystem::Registry<T>::Remove(T* t) {
    auto it = std::find(items.begin(), items.end(), t);
    if (it == items.end()) return;
    if (iterating) {
        *it = nullptr;
        holes = true;
    } else {
        items.erase(it);
    }
}

template <typename T>
void AnimationSystem::Registry<T>::Compact() {
    if (!holes) return;
    items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
    holes = false;
}

AnimationSystem& AnimationSystem::Get() {
    // Never destroyed: players may still end after static destruction began.
    static AnimationSystem* instance = [] {
        auto* s = new AnimationSystem();
        Engine::Get().AddSystem(s);
        return s;
    }();
    return *instance;
}

void AnimationSystem::Register(Animation* a) { Get()._animations.Add(a); }
void AnimationSystem::Unregister(Animation* a) { Get()._animations.Remove(a); }
void AnimationSystem::Register(Animator* a) { Get()._animators.Add(a); }
void AnimationSystem::Unregister(Animator* a) { Get()._animators.Remove(a); }

int AnimationSystem::playerCount() {
    int n = 0;
    for (Animation* a : Get()._animations.items) n += a != nullptr;
    for (Animator* a : Get()._animators.items) n += a != nullptr;
    return n;
}

void AnimationSystem::OnAnimate(float dt) {
    // Players that join during the pass start next frame.
    auto& animations = _animations;
    animations.iterating = true;
    for (size_t i = 0, n = animations.items.size(); i < n; ++i)
        if (Animation* a = animations.items[i]) a->Animate(dt);
    animations.iterating = false;
    animations.Compact();

    auto& animators = _animators;
    animators.iterating = true;
    for (size_t i = 0, n = animators.items.size(); i < n; ++i)
        if (Animator* a = animators.items[i]) a->Animate(dt, Time::unscaledDeltaTime);
    animators.iterating = false;
    animators.Compact();
}
