#include "platform/render/material.h"

#include "platform/render/texture2d.h"

void Material::SetColor(std::string_view property, const Color& c) {
    if (property == "_Color") {
        color = c;
        return;
    }
    for (auto& [k, v] : _colors)
        if (k == property) {
            v = c;
            return;
        }
    _colors.emplace_back(std::string(property), c);
}

Color Material::GetColor(std::string_view property) const {
    if (property == "_Color") return color;
    for (const auto& [k, v] : _colors)
        if (k == property) return v;
    // An unset emission adds nothing; every other unset colour reads white, as a fresh
    // material's properties do.
    return property == "_EmissionColor" ? Color(0, 0, 0, 0) : Color::White();
}

bool Material::HasProperty(std::string_view property) const {
    if (property == "_Color") return true;
    for (const auto& kv : _colors)
        if (kv.first == property) return true;
    return false;
}

Color Material::EffectiveColor() const {
    if (!HasProperty("_TintColor")) return color;
    Color t = GetColor("_TintColor");
    return {color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
}

uint32_t Material::stateId() const {
    // shader 2 bits, blend 2 bits, flags 3 bits, texture identity in the rest.
    uint32_t tex = mainTexture ? mainTexture->id() : 0;
    return (static_cast<uint32_t>(shader) & 3u) | ((static_cast<uint32_t>(blend) & 3u) << 2) |
           (doubleSided ? 16u : 0u) | (depthWrite ? 32u : 0u) | (pixelFog ? 64u : 0u) | (tex << 7);
}
