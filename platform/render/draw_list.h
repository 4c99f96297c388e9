#pragma once
// One frame's draws: collected from the renderers, sorted (opaque front to back, transparent
// back to front) and cut into batches that the backend draws with one call each. Items with
// the same mesh and the same material state share a batch; their colour and matrix travel per
// instance. Storage is kept from frame to frame.
#include <cstdint>
#include <vector>

#include "platform/mathf.h"
#include "platform/render/piece_merger.h"

class Mesh;
class Material;

struct DrawItem {
    Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4x4 model{1.0f};
    Color color;
    Color emission{0, 0, 0, 0};
    float depth = 0;       // along the camera's forward axis
    uint64_t key = 0;      // batch key: items with equal keys can be drawn together
    float groupDepth = 0;  // nearest depth of the item's batch group (opaque only)
    bool transparent = false;
    int sortOffset = 0;
};

struct DrawBatch {
    uint32_t first = 0;  // index of the first item, in sorted order
    uint32_t count = 0;
};

class DrawList {
public:
    // Instances one draw call may carry.
    static constexpr uint32_t kMaxBatch = 512;

    void Clear();
    void Reserve(size_t n);
    void Add(Mesh* mesh, const Material* material, const Matrix4x4& model, float depth);
    // Sorts the items and cuts them into batches.
    void Finish();

    static uint64_t Key(const Mesh* mesh, const Material* material);
    // Whether Finish merges small plain opaque pieces into one draw per kind of surface (off
    // until asked for: the backend asks, the list's own order and batching work either way).
    void SetMergingPieces(bool on) { _merging = on; }

    const std::vector<DrawItem>& items() const { return _items; }
    const std::vector<DrawBatch>& batches() const { return _batches; }
    size_t opaqueBatchCount() const { return _opaqueBatches; }

private:
    std::vector<DrawItem> _items;
    std::vector<DrawBatch> _batches;
    size_t _opaqueBatches = 0;
    bool _merging = false;
    PieceMerger _merger;
};
