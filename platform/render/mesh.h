#pragma once
// Triangles with per-vertex position, normal, colour and texture coordinate. Meshes that are
// rebuilt every frame (trails, particles) keep their storage: setting data of the same size
// reuses the arrays here and the GPU buffer in the backend.
#include <cstdint>
#include <vector>

#include "platform/mathf.h"

struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};
};

class Mesh {
public:
    Mesh();
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Whole-array setters copy into the mesh's own storage (no reallocation at equal size).
    void SetVertices(const std::vector<Vector3>& v);
    void SetNormals(const std::vector<Vector3>& n);
    void SetColors(const std::vector<Color>& c);
    void SetUVs(const std::vector<Vector2>& uv);
    void SetTriangles(const std::vector<uint32_t>& t);
    // Sizes everything for n vertices and m indices, keeping storage, for writing in place.
    void Resize(size_t vertexCount, size_t indexCount);
    // Empties the mesh but keeps its storage.
    void Clear();

    // In-place access; call MarkChanged() after writing.
    std::vector<Vector3>& vertices() { return _vertices; }
    std::vector<Vector3>& normals() { return _normals; }
    std::vector<Color>& colors() { return _colors; }
    std::vector<Vector2>& uv() { return _uv; }
    std::vector<uint32_t>& triangles() { return _triangles; }
    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<Vector3>& normals() const { return _normals; }
    const std::vector<Color>& colors() const { return _colors; }
    const std::vector<Vector2>& uv() const { return _uv; }
    const std::vector<uint32_t>& triangles() const { return _triangles; }
    size_t vertexCount() const { return _vertices.size(); }
    size_t indexCount() const { return _triangles.size(); }

    void MarkChanged() { ++_version; }
    // Flat normals where a vertex belongs to one face; averaged where it is shared.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return _bounds; }

    // Appends another mesh moved by a matrix (merging static pieces into one draw).
    void Append(const Mesh& other, const Matrix4x4& m, const Color* tint = nullptr);

    // Interleaved vertex data for the GPU (position, normal, uv, colour as 4 bytes), rebuilt
    // into the same storage when the mesh changed.
    struct GpuVertex {
        float px, py, pz;
        float nx, ny, nz;
        float u, v;
        uint8_t r, g, b, a;
    };
    const std::vector<GpuVertex>& Interleaved();
    // False when a triangle names a vertex the mesh does not have; such a mesh is not drawn
    // (the GPU would read outside its buffer). Checked once per change.
    bool Drawable();

    uint32_t id() const { return _id; }
    uint32_t version() const { return _version; }

    // Backend bookkeeping.
    uint32_t gpuVao = 0, gpuVbo = 0, gpuIbo = 0;
    uint32_t gpuVersion = 0;
    uint32_t gpuGeneration = 0;  // the context the names belong to
    size_t gpuVboBytes = 0, gpuIboBytes = 0;
    int gpuReallocations = 0;  // buffer (re)allocations so far, for the rebuild check

private:
    std::vector<Vector3> _vertices, _normals;
    std::vector<Color> _colors;
    std::vector<Vector2> _uv;
    std::vector<uint32_t> _triangles;
    std::vector<GpuVertex> _interleaved;
    uint32_t _interleavedVersion = 0;
    uint32_t _checkedVersion = 0;
    bool _drawable = true;
    Bounds _bounds;
    uint32_t _id;
    uint32_t _version = 1;
};
