#pragma once
// The look of a scene or a background: the camera's clear colour or sky, the ambient light, the
// sun's colour and strength, and the fog. Applied once, as the component starts.
#include <memory>

#include "platform/component.h"
#include "platform/mathf.h"
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"

class Material;

class AmbientLightSettings : public Component {
public:
    float ambientIntensity = 1.0f;
    Color backgroundColor = Color::Hex(0xDCE8F2);
    Color lightDirectionalColor = Color(1.0f, 0.96f, 0.88f);
    float lightDirectionalIntensity = 0.85f;
    Color ambientLight = Color(0.50f, 0.54f, 0.62f);
    bool useFog = true;
    Color fogColor = Color::Hex(0xDCE8F2);
    float fogStart = 100.0f;
    float fogEnd = 300.0f;
    CameraClearFlags _backgroundType = CameraClearFlags::SolidColor;
    std::shared_ptr<Material> _skyboxMaterial;
    FogMode _fogMode = FogMode::Linear;
    float _fogDensity = 1.0f;

    void Start() override;
    // The settings' sky: a gradient from the fog's horizon up to a deeper zenith, as the sky
    // box, so the land melts into it.
    void UseSkyGradient(const Color& horizon, const Color& zenith);
};
