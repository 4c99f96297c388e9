/*
 * Copies one set of look settings into the main camera, the scene's sun and the global
 * RenderSettings. Start reads the fields a single time, so different values, or a gradient sky
 * from UseSkyGradient, have to be in place before it runs. A missing camera or sun skips just its
 * own part, and the rest is still applied.
 */
#include "scenery/ambient_light_settings.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/render/light.h"
#include "platform/render/material.h"

namespace {
const char* FogModeName(FogMode m) {
    switch (m) {
        case FogMode::Linear: return "Linear";
        case FogMode::Exponential: return "Exponential";
        case FogMode::ExponentialSquared: return "ExponentialSquared";
    }
    // Reached only by a value outside the three modes, which is then logged as Linear.
    return "Linear";
}
}  // namespace

void AmbientLightSettings::UseSkyGradient(const Color& horizon, const Color& zenith) {
    auto sky = std::make_shared<Material>(ShaderKind::SkyGradient);
    sky->name = "SkyGradient";
    sky->SetColor("_HorizonColor", horizon);
    sky->SetColor("_ZenithColor", zenith);
    _skyboxMaterial = std::move(sky);
    _backgroundType = CameraClearFlags::Skybox;
    // The horizon colour replaces both the clear colour and the fog colour, so a custom fog colour
    // has to be set after this call.
    backgroundColor = horizon;
    fogColor = horizon;
}

void AmbientLightSettings::Start() {
    Camera* cam = Camera::main();
    if (cam) cam->backgroundColor = backgroundColor;
    RenderSettings::ambientIntensity = ambientIntensity;
    RenderSettings::ambientLight = ambientLight;
    if (GameObject* sun = GameObject::Find("Directional Light")) {
        if (Light* light = sun->GetComponent<Light>()) {
            light->color = lightDirectionalColor;
            light->intensity = lightDirectionalIntensity;
        }
    } else {
        Log::Warning("AmbientLightSettings: no \"Directional Light\" in the scene");
    }
    RenderSettings::fog = useFog;
    RenderSettings::fogMode = _fogMode;
    RenderSettings::fogColor = fogColor;
    RenderSettings::fogStartDistance = fogStart;
    RenderSettings::fogEndDistance = fogEnd;
    RenderSettings::fogDensity = _fogDensity;
    Log::Write(std::string("Fog mode: ") + FogModeName(RenderSettings::fogMode));
    if (cam) cam->clearFlags = _backgroundType;
    // A Skybox background without a material leaves the current skybox in place.
    if (_backgroundType == CameraClearFlags::Skybox && _skyboxMaterial) RenderSettings::skybox = _skyboxMaterial;
}
