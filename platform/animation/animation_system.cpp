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

AnimationSystem::Registry<Animation>& AnimationSystem::Animations() {
    static Registry<Animation> r;
    return r;
}

AnimationSystem::Registry<Animator>& AnimationSystem::Animators() {
    static Registry<Animator> r;
    return r;
}

AnimationSystem::AnimationSystem() { Engine::Get().AddSystem(this); }

AnimationSystem::~AnimationSystem() { Engine::Get().RemoveSystem(this); }

void AnimationSystem::Register(Animation* a) { Animations().Add(a); }
void AnimationSystem::Unregister(Animation* a) { Animations().Remove(a); }
void AnimationSystem::Register(Animator* a) { Animators().Add(a); }
void AnimationSystem::Unregister(Animator* a) { Animators().Remove(a); }

int AnimationSystem::playerCount() {
    int n = 0;
    for (Animation* a : Animations().items) n += a != nullptr;
    for (Animator* a : Animators().items) n += a != nullptr;
    return n;
}

void AnimationSystem::OnAnimate(float dt) {
    // Players that join during the pass start next frame.
    auto& animations = Animations();
    animations.iterating = true;
    for (size_t i = 0, n = animations.items.size(); i < n; ++i)
        if (Animation* a = animations.items[i]) a->Animate(dt);
    animations.iterating = false;
    animations.Compact();

    auto& animators = Animators();
    animators.iterating = true;
    for (size_t i = 0, n = animators.items.size(); i < n; ++i)
        if (Animator* a = animators.items[i]) a->Animate(dt, Time::unscaledDeltaTime);
    animators.iterating = false;
    animators.Compact();
}
