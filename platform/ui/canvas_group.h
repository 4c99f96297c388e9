#pragma once
// Transparency and interactivity for a whole branch of the UI: alphas of nested groups
// multiply down the tree, and a non-interactable group switches every control below it off.
// Clips can animate "alpha".
#include "platform/animation/animated_property_host.h"
#include "platform/component.h"

class CanvasGroup : public Component, public AnimatedPropertyHost {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Product of the alphas of every enabled group on the object and above it.
    static float EffectiveAlpha(const GameObject* obj);
    // False when any enabled group on the object or above it is not interactable.
    static bool Interactable(const GameObject* obj);
    // False when any enabled group on the object or above it lets pointers through.
    static bool BlocksRaycasts(const GameObject* obj);

    int FindAnimatedProperty(std::string_view name) const override { return name == "alpha" ? 0 : -1; }
    float GetAnimatedProperty(int) const override { return alpha; }
    void SetAnimatedProperty(int, float value) override { alpha = value; }
};
