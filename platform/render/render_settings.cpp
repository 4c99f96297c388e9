/*
 * Works out fog, surface light and sky colour on the CPU. ShadeLit reads the ambient and fog
 * statics at each call and hands the fog ones to FogFactor, while FogFactor and SkyColor depend
 * only on their arguments. A change to the statics therefore shows in the next ShadeLit result,
 * until Reset restores them.
 */
#include "platform/render/render_settings.h"

#include <cmath>

#include "platform/render/material.h"

float RenderSettings::FogFactor(FogMode mode, float d, float start, float end, float density) {
    float f = 1.0f;
    switch (mode) {
        case FogMode::Linear:
            // With start 100 and end 300, distance 200 gives (300 - 200) / 200 = 0.5. An empty or
            // reversed range would divide by zero or flip the sign, so it becomes a hard step at
            // start.
            f = end - start > 1e-6f ? (end - d) / (end - start) : (d < start ? 1.0f : 0.0f);
            break;
        case FogMode::Exponential:
            f = std::exp(-density * d);
            break;
        case FogMode::ExponentialSquared: {
            float x = density * d;
            f = std::exp(-x * x);
            break;
        }
    }
    // Linear fog exceeds 1 before start and drops below 0 past end.
    return Mathf::Clamp01(f);
}

Color RenderSettings::ShadeLit(const Color& albedo, const Vector3& normal, const Vector3& toLight,
                               const Color& lightColor, float lightIntensity, const Color& emission, float distance) {
    // A surface turned away from the light gets zero, not negative light.
    float ndl = std::max(0.0f, glm::dot(Vec3::Normalized(normal), Vec3::Normalized(toLight)));
    auto ch = [&](float a, float amb, float lc, float em) { return a * (amb * ambientIntensity + lc * lightIntensity * ndl) + em; };
    Color c(ch(albedo.r, ambientLight.r, lightColor.r, emission.r), ch(albedo.g, ambientLight.g, lightColor.g, emission.g),
            ch(albedo.b, ambientLight.b, lightColor.b, emission.b), albedo.a);
    if (fog) {
        float f = FogFactor(fogMode, distance, fogStartDistance, fogEndDistance, fogDensity);
        c = Color(fogColor.r + (c.r - fogColor.r) * f, fogColor.g + (c.g - fogColor.g) * f,
                  fogColor.b + (c.b - fogColor.b) * f, c.a);
    }
    return {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), c.a};
}

Color RenderSettings::SkyColor(const Material& sky, const Vector3& direction) {
    // Directions below the horizon clamp to 0 and take the plain horizon colour.
    float e = Mathf::Clamp01(Vec3::Normalized(direction).y);
    // The square root widens the pale band near the horizon, as a real sky looks.
    return Color::Lerp(sky.GetColor("_HorizonColor"), sky.GetColor("_ZenithColor"), std::sqrt(e));
}

// These values repeat the initialisers in the header, so change both together.
void RenderSettings::Reset() {
    ambientLight = Color(0.55f, 0.58f, 0.65f);
    ambientIntensity = 1.0f;
    fog = false;
    fogMode = FogMode::Linear;
    fogColor = Color(0.8f, 0.85f, 0.9f);
    fogStartDistance = 100.0f;
    fogEndDistance = 300.0f;
    fogDensity = 1.0f;
    skybox.reset();
}
