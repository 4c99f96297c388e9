#pragma once
// The vertices of one UI frame, built on the CPU by the graphics and drawn by the UI renderer
// in one go. Kept between frames, so steady state allocates nothing.
#include <cstdint>
#include <vector>

#include "platform/mathf.h"
#include "platform/ui/ui_rect.h"

enum class UiVertexMode : uint8_t {
    Texture = 0,     // atlas colour times the vertex colour (shapes, icons)
    Glyph = 1,       // atlas alpha is a distance field: crisp glyph edges at any size
    GlyphShadow = 2, // the same field drawn soft, for drop shadows
    Solid = 3,       // the vertex colour alone (plain quads, the insides of panels): no fetch
    Layer = 4        // a cached layer's picture, premultiplied (`outline`: the layer's index in the frame)
};

struct UiVertex {
    float x, y;  // canvas units
    float u, v;
    uint8_t r, g, b, a;
    uint8_t mode;     // UiVertexMode
    uint8_t outline;  // glyphs: outline width in distance-field steps (0 = none)
    uint8_t softness; // glyphs: half the edge's ramp in thousandths of the field's range
    uint8_t pad;
};

class UiMesh {
public:
    void Clear() { _vertices.clear(); }
    // A quad from a canvas rectangle and an atlas rectangle (u0, v0 at the rectangle's lower left).
    // Glyph quads carry the ramp over which their edge goes from clear to solid (softness),
    // worked out from their size on screen, so the shader needs no derivatives.
    void AddQuad(const UiRect& r, float u0, float v0, float u1, float v1, const Color& c,
                 UiVertexMode mode = UiVertexMode::Texture, uint8_t outline = 0, uint8_t softness = 0);
    // A quad of one plain colour.
    void AddSolid(const UiRect& r, const Color& c);
    const std::vector<UiVertex>& vertices() const { return _vertices; }
    size_t quadCount() const { return _vertices.size() / 4; }

private:
    std::vector<UiVertex> _vertices;  // four per quad: lower left, lower right, upper right, upper left
};
