/*
 * Appends each quad as four vertices, with its colour packed into bytes.
 */
#include "platform/ui/ui_mesh.h"

namespace {
// Adding 0.5 rounds to the nearest step: 0.5 becomes 128, not 127.
uint8_t Byte(float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }
}  // namespace

void UiMesh::AddQuad(const UiRect& r, float u0, float v0, float u1, float v1, const Color& c, UiVertexMode mode,
                     uint8_t outline, uint8_t softness) {
    // Negative sizes pass, so mirrored quads are kept.
    if (c.a <= 0.0f || r.width == 0.0f || r.height == 0.0f) return;
    const uint8_t cr = Byte(c.r), cg = Byte(c.g), cb = Byte(c.b), ca = Byte(c.a), m = static_cast<uint8_t>(mode);
    _vertices.push_back({r.x, r.y, u0, v0, cr, cg, cb, ca, m, outline, softness, 0});
    _vertices.push_back({r.xMax(), r.y, u1, v0, cr, cg, cb, ca, m, outline, softness, 0});
    _vertices.push_back({r.xMax(), r.yMax(), u1, v1, cr, cg, cb, ca, m, outline, softness, 0});
    _vertices.push_back({r.x, r.yMax(), u0, v1, cr, cg, cb, ca, m, outline, softness, 0});
}

// Solid mode reads no texture, so the zero coordinates are never used.
void UiMesh::AddSolid(const UiRect& r, const Color& c) { AddQuad(r, 0, 0, 0, 0, c, UiVertexMode::Solid); }
