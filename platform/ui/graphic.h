#pragma once
// Base of what the UI draws: a colour, whether it catches pointers, and how it turns into
// quads. Clips can animate "color.r", "color.g", "color.b" and "color.a".
#include "platform/animation/animated_property_host.h"
#include "platform/component.h"
#include "platform/mathf.h"
#include "platform/ui/ui_rect.h"

class UiMesh;

class Graphic : public Component, public AnimatedPropertyHost {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    // Adds this frame's quads for the element's rectangle in screen pixels; alpha is the product
    // of the transparency groups above it, scale the pixels per canvas unit there (the canvas's
    // scale times the local scales above, so a banner that grows grows its text too).
    virtual void Populate(UiMesh& mesh, const UiRect& rect, float alpha, float scale) = 0;

    int FindAnimatedProperty(std::string_view name) const override;
    float GetAnimatedProperty(int index) const override;
    void SetAnimatedProperty(int index, float value) override;

protected:
    Color Tinted(float alpha) const { return {color.r, color.g, color.b, color.a * alpha}; }
};
