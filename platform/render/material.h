#pragma once
// How a surface is drawn: a shader kind, a colour, an optional main texture, named colour
// properties and a blend mode. Copying a material gives an independent copy (a renderer's own
// material is made that way, so pieces sharing a material do not repaint each other).
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/mathf.h"

class Texture2D;

enum class ShaderKind : uint8_t {
    Lit,          // sun and ambient light, fog
    Unlit,        // flat colour, fog
    SkyGradient,  // "_HorizonColor" to "_ZenithColor" by elevation; used as the sky
    // Lit thin strips on the ground (court lines): each vertex's normal is its offset from the
    // strip's centre line and its uv.y runs -1 to 1 across. Widened to stay a pixel or more and
    // drawn with their coverage as alpha, so far lines fade instead of breaking up; wants an
    // alpha blend.
    Line,
};
enum class BlendMode : uint8_t { Opaque, Alpha, Additive };

class Material {
public:
    explicit Material(ShaderKind kind = ShaderKind::Lit, Color c = Color::White()) : shader(kind), color(c) {}
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    std::string name;
    ShaderKind shader;
    BlendMode blend = BlendMode::Opaque;
    Color color;  // "_Color"
    std::shared_ptr<Texture2D> mainTexture;
    bool doubleSided = false;
    bool depthWrite = true;
    // Fog exact at every pixel of a surface of a few large triangles (the court, the land), which
    // would otherwise have to be cut into many for the fog to follow the distance: each edge
    // inside such a surface costs a software rasteriser a row of part-covered pixel blocks. Where
    // the fog does not reach it, the renderer draws it with the per-vertex program, exact there;
    // in linear fog, with that program again over its pieces cut where the fog begins and ends
    // (a few triangles more, each wholly before, within or beyond the fog); in the exponential
    // kinds, with the fog worked out at each pixel.
    bool pixelFog = false;
    // Drawn after every other object of its queue (lines over a surface they lie on).
    int sortOffset = 0;

    bool transparent() const { return blend != BlendMode::Opaque; }

    // Named colours. "_Color" is the main colour; "_TintColor" multiplies it; "_EmissionColor"
    // is added after lighting (lines that stay crisp in fog). Any other name is just stored.
    void SetColor(std::string_view property, const Color& c);
    Color GetColor(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    // The colour the shader multiplies with: main colour times tint.
    Color EffectiveColor() const;
    Color Emission() const { return GetColor("_EmissionColor"); }

    // Changes whenever a property that the batch key depends on may have changed.
    uint32_t stateId() const;

private:
    std::vector<std::pair<std::string, Color>> _colors;
};
