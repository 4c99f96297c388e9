#pragma once
// The sun: one directional light shining along its object's forward axis.
#include "platform/component.h"
#include "platform/mathf.h"

enum class LightType { Directional };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
    // Unit vector from a lit surface toward the light.
    Vector3 DirectionToLight() const;
};
