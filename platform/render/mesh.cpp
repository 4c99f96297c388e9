/*
 * Keeps a mesh's geometry as parallel CPU arrays and turns it into the vertex layout the GPU
 * takes. Edits end in MarkChanged, while Interleaved and Drawable each remember the _version they
 * last worked from and repeat their pass only when it differs. Normals, colours and UVs may be
 * shorter than the positions; Append and Interleaved fill the gaps with an up normal, white and a
 * zero UV. Append refreshes the bounds itself, but after the setters or Resize the caller runs
 * RecalculateBounds.
 */
#include "platform/render/mesh.h"

#include <cmath>

#include "platform/log.h"
#include "platform/render/gpu_resources.h"

namespace {
// Rounds half up, as lround does for these non-negative values, without its library call: the
// merged pieces convert thousands of colours a frame.
uint8_t ToByte(float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }
}  // namespace

Mesh::Mesh() : _id(GpuResources::NextId()) {}

Mesh::~Mesh() {
    // The new context may have given the same numbers to other objects, so releasing these would
    // delete something still in use.
    if (gpuGeneration != GpuResources::contextGeneration()) return;  // names of a context now gone
    GpuResources::Release(GpuResources::Kind::VertexArray, gpuVao);
    GpuResources::Release(GpuResources::Kind::Buffer, gpuVbo);
    GpuResources::Release(GpuResources::Kind::Buffer, gpuIbo);
}

// vector::assign keeps capacity when the new size fits, so equal-size rebuilds never allocate.
void Mesh::SetVertices(const std::vector<Vector3>& v) {
    _vertices.assign(v.begin(), v.end());
    MarkChanged();
}
void Mesh::SetNormals(const std::vector<Vector3>& n) {
    _normals.assign(n.begin(), n.end());
    MarkChanged();
}
void Mesh::SetColors(const std::vector<Color>& c) {
    _colors.assign(c.begin(), c.end());
    MarkChanged();
}
void Mesh::SetUVs(const std::vector<Vector2>& uv) {
    _uv.assign(uv.begin(), uv.end());
    MarkChanged();
}
void Mesh::SetTriangles(const std::vector<uint32_t>& t) {
    _triangles.assign(t.begin(), t.end());
    MarkChanged();
}

// Keeps what fits of the old contents; added vertices get the default normal, colour and UV, and
// added indices are 0 until the caller fills them.
void Mesh::Resize(size_t vertexCount, size_t indexCount) {
    _vertices.resize(vertexCount);
    _normals.resize(vertexCount, Vector3(0, 1, 0));
    _colors.resize(vertexCount, Color::White());
    _uv.resize(vertexCount, Vector2(0));
    _triangles.resize(indexCount);
    MarkChanged();
}

void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _colors.clear();
    _uv.clear();
    _triangles.clear();
    MarkChanged();
}

void Mesh::RecalculateNormals() {
    _normals.assign(_vertices.size(), Vector3(0));
    for (size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        uint32_t a = _triangles[i], b = _triangles[i + 1], c = _triangles[i + 2];
        // A triangle naming a missing vertex is skipped, as reading it would run past the array.
        if (a >= _vertices.size() || b >= _vertices.size() || c >= _vertices.size()) continue;
        // Clockwise front faces in our left-handed world: (b - a) x (c - a) points outward.
        Vector3 n = glm::cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        // The cross product's length is twice the triangle's area, so larger triangles pull a
        // shared vertex's normal harder.
        _normals[a] += n;
        _normals[b] += n;
        _normals[c] += n;
    }
    for (auto& n : _normals) n = Vec3::Normalized(n);
    MarkChanged();
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = {};
        return;
    }
    Vector3 lo = _vertices[0], hi = _vertices[0];
    for (const auto& v : _vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // Extents are half sizes: x from 2 to 6 gives centre 4 and extent 2.
    _bounds.center = (lo + hi) * 0.5f;
    _bounds.extents = (hi - lo) * 0.5f;
}

void Mesh::Append(const Mesh& o, const Matrix4x4& m, const Color* tint) {
    const uint32_t base = static_cast<uint32_t>(_vertices.size());
    // The inverse transpose keeps normals perpendicular under uneven scale: doubling x turns
    // (1,1,0) into (0.5,1,0) before normalising.
    glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
    // Keep the optional arrays as long as the positions before appending.
    _normals.resize(base, Vector3(0, 1, 0));
    _colors.resize(base, Color::White());
    _uv.resize(base, Vector2(0));
    for (size_t i = 0; i < o._vertices.size(); ++i) {
        _vertices.push_back(Vector3(m * Vector4(o._vertices[i], 1.0f)));
        _normals.push_back(i < o._normals.size() ? Vec3::Normalized(nm * o._normals[i]) : Vector3(0, 1, 0));
        Color c = i < o._colors.size() ? o._colors[i] : Color::White();
        if (tint) c = {c.r * tint->r, c.g * tint->g, c.b * tint->b, c.a * tint->a};
        _colors.push_back(c);
        _uv.push_back(i < o._uv.size() ? o._uv[i] : Vector2(0));
    }
    // A mirroring matrix turns faces inside out; swap the winding back.
    bool mirrored = glm::determinant(glm::mat3(m)) < 0;
    for (size_t i = 0; i + 2 < o._triangles.size(); i += 3) {
        // Indices shift past the vertices already here: with 4 present, the other mesh's index 2
        // becomes 6.
        _triangles.push_back(base + o._triangles[i]);
        _triangles.push_back(base + o._triangles[i + (mirrored ? 2 : 1)]);
        _triangles.push_back(base + o._triangles[i + (mirrored ? 1 : 2)]);
    }
    RecalculateBounds();
    MarkChanged();
}

const std::vector<Mesh::GpuVertex>& Mesh::Interleaved() {
    if (_interleavedVersion == _version) return _interleaved;
    _interleavedVersion = _version;
    const size_t n = _vertices.size();
    _interleaved.resize(n);
    for (size_t i = 0; i < n; ++i) {
        GpuVertex& g = _interleaved[i];
        const Vector3& p = _vertices[i];
        Vector3 nn = i < _normals.size() ? _normals[i] : Vector3(0, 1, 0);
        Vector2 t = i < _uv.size() ? _uv[i] : Vector2(0);
        Color c = i < _colors.size() ? _colors[i] : Color::White();
        // Colours are clamped before packing, so 0.5 is stored as 128 and 2.0 as 255.
        g = {p.x, p.y, p.z, nn.x, nn.y, nn.z, t.x, t.y, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    }
    return _interleaved;
}

bool Mesh::Drawable() {
    if (_checkedVersion == _version) return _drawable;
    _checkedVersion = _version;
    const size_t n = _vertices.size();
    bool ok = _triangles.size() % 3 == 0;
    for (uint32_t i : _triangles) ok = ok && i < n;
    // Warns only when the verdict turns from good to bad, so a broken mesh rebuilt every frame
    // does not flood the log. An index count that is not a multiple of three fails too.
    if (!ok && _drawable) Log::Warning("Mesh: a triangle names a missing vertex; the mesh is not drawn until fixed");
    _drawable = ok;
    return ok;
}
