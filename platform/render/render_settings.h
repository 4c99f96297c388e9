#pragma once
// Scene-wide look: ambient light, fog and the sky material. The formulas here are the ones the
// shaders use, so tests and tools can predict a pixel without a GPU.
#include <memory>

#include "platform/mathf.h"

class Material;

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings {
public:
    static inline Color ambientLight = Color(0.55f, 0.58f, 0.65f);
    static inline float ambientIntensity = 1.0f;
    static inline bool fog = false;
    static inline FogMode fogMode = FogMode::Linear;
    static inline Color fogColor = Color(0.8f, 0.85f, 0.9f);
    static inline float fogStartDistance = 100.0f;
    static inline float fogEndDistance = 300.0f;
    static inline float fogDensity = 1.0f;
    static inline std::shared_ptr<Material> skybox;

    // Share of the surface's own colour left at this distance (1 = no fog).
    static float FogFactor(FogMode mode, float distance, float start, float end, float density);
    // A lit surface as the lit shader shades it: albedo times (ambient + sun), plus emission,
    // then fog at the given distance.
    static Color ShadeLit(const Color& albedo, const Vector3& normal, const Vector3& toLight, const Color& lightColor,
                          float lightIntensity, const Color& emission, float distance);
    // The sky material's colour along a view direction.
    static Color SkyColor(const Material& sky, const Vector3& direction);
    // Back to the defaults (scene unload and tests).
    static void Reset();
};
