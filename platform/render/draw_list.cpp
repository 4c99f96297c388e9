/*
 * Collects drawable items, sorts them and cuts them into batches of equal key. Add fills the list,
 * Finish orders it and appends the batches, and Clear must come before the next filling, since
 * Finish does not empty _batches. A batch is a start index and a count into _items, so it holds
 * only while the items keep their order.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

void DrawList::Clear() {
    _items.clear();
    _batches.clear();
    _opaqueBatches = 0;
}

void DrawList::Reserve(size_t n) {
    _items.reserve(n);
    _batches.reserve(n);
}

uint64_t DrawList::Key(const Mesh* mesh, const Material* material) {
    // The state id fills the high half, so sorting by key gathers equal state first and equal
    // meshes within it: state 2 with mesh 5 gives 0x200000005.
    return (static_cast<uint64_t>(material->stateId()) << 32) | (mesh ? mesh->id() : 0u);
}

void DrawList::Add(Mesh* mesh, const Material* material, const Matrix4x4& model, float depth) {
    if (!mesh || !material || mesh->indexCount() == 0) return;
    DrawItem& d = _items.emplace_back();
    d.mesh = mesh;
    d.material = material;
    d.model = model;
    d.color = material->EffectiveColor();
    d.emission = material->Emission();
    d.depth = depth;
    d.key = Key(mesh, material);
    d.transparent = material->transparent();
    d.sortOffset = material->sortOffset;
}

void DrawList::Finish() {
    auto opaqueEnd = std::partition(_items.begin(), _items.end(), [](const DrawItem& d) { return !d.transparent; });

    // Opaque: gather equal keys, give each group the depth of its nearest member, then draw the
    // groups nearest first and each group front to back. The depth test then rejects most
    // hidden pixels early while equal items still share one call.
    std::sort(_items.begin(), opaqueEnd, [](const DrawItem& a, const DrawItem& b) {
        return a.key != b.key ? a.key < b.key : a.depth < b.depth;
    });
    // With equal sortOffset, group A at depths 2 and 9 and B at 5 sort as A2, A9, B5: two runs
    // instead of three.
    for (auto it = _items.begin(); it != opaqueEnd;) {
        auto run = it;
        float nearest = it->depth;
        while (run != opaqueEnd && run->key == it->key) nearest = std::min(nearest, (run++)->depth);
        for (; it != run; ++it) it->groupDepth = nearest;
    }
    std::sort(_items.begin(), opaqueEnd, [](const DrawItem& a, const DrawItem& b) {
        if (a.sortOffset != b.sortOffset) return a.sortOffset < b.sortOffset;
        if (a.groupDepth != b.groupDepth) return a.groupDepth < b.groupDepth;
        // Without this, two groups with the same nearest depth would interleave by item depth and
        // break into small batches.
        if (a.key != b.key) return a.key < b.key;
        return a.depth < b.depth;
    });
    // Transparent: strictly far to near, so blending composes correctly.
    std::sort(opaqueEnd, _items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortOffset != b.sortOffset) return a.sortOffset < b.sortOffset;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.key < b.key;
    });

    size_t opaque = static_cast<size_t>(opaqueEnd - _items.begin());
    if (_merging) opaque = _merger.Merge(_items, opaque);
    const uint32_t nOpaque = static_cast<uint32_t>(opaque);
    const uint32_t n = static_cast<uint32_t>(_items.size());
    auto cut = [&](uint32_t from, uint32_t to) {
        for (uint32_t i = from; i < to;) {
            uint32_t j = i + 1;
            while (j < to && _items[j].key == _items[i].key && j - i < kMaxBatch) ++j;
            _batches.push_back({i, j - i});
            i = j;
        }
    };
    // Cut separately so that no batch spans both kinds; _opaqueBatches is then the index of the
    // first transparent batch.
    cut(0, nOpaque);
    _opaqueBatches = _batches.size();
    cut(nOpaque, n);
}
