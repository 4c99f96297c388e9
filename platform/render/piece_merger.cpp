#include "platform/render/piece_merger.h"

#include "platform/render/draw_list.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture2d.h"

namespace {
// The colour a piece's pixels take before light and fog: the material's colour times the one
// pixel of its picture.
bool PlainColour(const DrawItem& item, Color& out) {
    const Material& m = *item.material;
    out = item.color;
    if (!m.mainTexture) return true;
    const Texture2D& t = *m.mainTexture;
    if (t.width() != 1 || t.height() != 1) return false;
    const Color p = t.GetPixel(0, 0);
    out = {out.r * p.r, out.g * p.g, out.b * p.b, out.a * p.a};
    return true;
}

// The piece moved by its matrix, as the instanced shader moves it: normals by the matrix over
// the squared scale (the inverse transpose of a rotation times a scale).
void AppendMoved(Mesh& into, const Mesh& piece, const Matrix4x4& m, const Color& colour) {
    const size_t base = into.vertexCount(), n = piece.vertexCount(), ibase = into.indexCount();
    // Grown in place: the storage stays from frame to frame, so a settled frame allocates nothing.
    into.vertices().resize(base + n);
    into.normals().resize(base + n);
    into.colors().resize(base + n);
    into.uv().resize(base + n, Vector2(0));
    const glm::mat3 r(m);
    const Vector3 inv = 1.0f / glm::max(Vector3(glm::dot(r[0], r[0]), glm::dot(r[1], r[1]), glm::dot(r[2], r[2])), Vector3(1e-12f));
    const auto& pv = piece.vertices();
    const auto& pn = piece.normals();
    const auto& pc = piece.colors();
    Vector3* v = into.vertices().data() + base;
    Vector3* nn = into.normals().data() + base;
    Color* c = into.colors().data() + base;
    for (size_t i = 0; i < n; ++i) {
        v[i] = Vector3(m * Vector4(pv[i], 1.0f));
        nn[i] = Vec3::Normalized(r * ((i < pn.size() ? pn[i] : Vector3(0, 1, 0)) * inv));
        const Color k = i < pc.size() ? pc[i] : Color::White();
        c[i] = {k.r * colour.r, k.g * colour.g, k.b * colour.b, k.a * colour.a};
    }
    // A mirroring matrix turns faces inside out; swap the winding back.
    const bool mirrored = glm::determinant(r) < 0;
    const auto& t = piece.triangles();
    into.triangles().resize(ibase + t.size());
    uint32_t* out = into.triangles().data() + ibase;
    const uint32_t b = static_cast<uint32_t>(base);
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        out[i] = b + t[i];
        out[i + 1] = b + t[i + (mirrored ? 2 : 1)];
        out[i + 2] = b + t[i + (mirrored ? 1 : 2)];
    }
}
}  // namespace

int PieceMerger::KindOf(const DrawItem& item) {
    const Material& m = *item.material;
    Color unused;
    if (item.mesh->vertexCount() > kMaxVertices || (m.shader != ShaderKind::Lit && m.shader != ShaderKind::Unlit) ||
        !PlainColour(item, unused) || !item.mesh->Drawable())
        return -1;
    // Emission is added after the light, so it cannot ride in the vertex colour.
    const Color e = item.emission;
    if (e.r != 0 || e.g != 0 || e.b != 0) return -1;
    for (size_t k = 0; k < _kinds.size(); ++k) {
        const Material& km = *_kinds[k].material;
        if (km.shader == m.shader && km.doubleSided == m.doubleSided && km.depthWrite == m.depthWrite &&
            km.sortOffset == m.sortOffset && km.pixelFog == m.pixelFog)
            return static_cast<int>(k);
    }
    Kind& k = _kinds.emplace_back();
    k.mesh = std::make_shared<Mesh>();
    k.material = std::make_shared<Material>(m.shader, Color::White());
    k.material->name = "Merged";
    k.material->doubleSided = m.doubleSided;
    k.material->depthWrite = m.depthWrite;
    k.material->sortOffset = m.sortOffset;
    k.material->pixelFog = m.pixelFog;
    return static_cast<int>(_kinds.size() - 1);
}

size_t PieceMerger::Merge(std::vector<DrawItem>& items, size_t opaqueCount) {
    _itemKinds.resize(opaqueCount);
    for (Kind& k : _kinds) k.pieces = 0;
    for (size_t i = 0; i < opaqueCount; ++i) {
        _itemKinds[i] = KindOf(items[i]);
        if (_itemKinds[i] >= 0) ++_kinds[static_cast<size_t>(_itemKinds[i])].pieces;
    }
    for (Kind& k : _kinds) {
        k.slot = SIZE_MAX;
        if (k.pieces >= 2) k.mesh->Clear();
    }
    // In place: the merged item takes its first piece's place, so it keeps the opaque order
    // (nearest group first), and inside it the pieces follow that order too.
    size_t w = 0;
    for (size_t i = 0; i < opaqueCount; ++i) {
        const int ki = _itemKinds[i];
        if (ki < 0 || _kinds[static_cast<size_t>(ki)].pieces < 2) {
            if (w != i) items[w] = items[i];
            ++w;
            continue;
        }
        Kind& k = _kinds[static_cast<size_t>(ki)];
        const DrawItem piece = items[i];
        Color colour;
        PlainColour(piece, colour);
        if (k.slot == SIZE_MAX) {
            k.slot = w++;
            DrawItem& d = items[k.slot];
            d = piece;
            d.mesh = k.mesh.get();
            d.material = k.material.get();
            d.model = Matrix4x4(1.0f);
            d.color = Color::White();
            d.emission = Color(0, 0, 0, 0);
            d.key = DrawList::Key(d.mesh, d.material);
        }
        AppendMoved(*k.mesh, *piece.mesh, piece.model, colour);
    }
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(w), items.begin() + static_cast<std::ptrdiff_t>(opaqueCount));
    return w;
}
