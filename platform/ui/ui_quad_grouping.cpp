#include "platform/ui/ui_quad_grouping.h"

#include <algorithm>

namespace {
UiQuadGrouping::Box BoxOf(const UiVertex* q) {
    // The first vertex and the third are opposite corners, whichever way the quad faces.
    return {std::min(q[0].x, q[2].x), std::min(q[0].y, q[2].y), std::max(q[0].x, q[2].x), std::max(q[0].y, q[2].y)};
}
// Strictly overlapping: pieces that only share an edge may swap.
bool Overlap(const UiQuadGrouping::Box& a, const UiQuadGrouping::Box& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}
}  // namespace

UiQuadGrouping::UiQuadGrouping() {
    // Room for a busy screen from the start, so the first frames do not grow the lists one by one.
    for (auto& cell : _cells) cell.reserve(128);
}

int UiQuadGrouping::ShaderOf(uint8_t mode) {
    switch (static_cast<UiVertexMode>(mode)) {
        case UiVertexMode::Solid: return 0;
        case UiVertexMode::Texture: return 1;
        case UiVertexMode::Layer: return 3;
        default: return 2;
    }
}

int UiQuadGrouping::Runs(const std::vector<UiVertex>& quads) {
    int runs = 0, last = -1;
    for (size_t i = 0; i < quads.size(); i += 4) {
        const int shader = ShaderOf(quads[i].mode);
        runs += shader != last;
        last = shader;
    }
    return runs;
}

// A quad goes one level above every earlier quad of another shader it overlaps, and level with
// those of its own; the levels are drawn in turn, each a run per shader. Quads of one level that
// overlap share a shader and keep their order, so what covered what stays as it was. Earlier
// quads are found through a coarse grid over the quads' extent, so each quad is compared only
// with those near it.
void UiQuadGrouping::Group(const std::vector<UiVertex>& in) {
    const size_t quads = in.size() / 4;
    _level.resize(quads);
    _order.resize(quads);
    _boxes.resize(quads);
    _shaders.resize(quads);
    _seen.assign(quads, 0);
    Box all{0, 0, 0, 0};
    for (size_t q = 0; q < quads; ++q) {
        _boxes[q] = BoxOf(&in[q * 4]);
        _shaders[q] = static_cast<uint8_t>(ShaderOf(in[q * 4].mode));
        _order[q] = static_cast<uint32_t>(q);
        const Box& b = _boxes[q];
        all = q == 0 ? b : Box{std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1), std::max(all.y1, b.y1)};
    }
    for (auto& cell : _cells) cell.clear();
    const float cw = std::max(all.x1 - all.x0, 1.0f) / kGridColumns, ch = std::max(all.y1 - all.y0, 1.0f) / kGridRows;
    auto cellsOf = [&](const Box& b, int& c0, int& c1, int& r0, int& r1) {
        c0 = std::clamp(static_cast<int>((b.x0 - all.x0) / cw), 0, kGridColumns - 1);
        c1 = std::clamp(static_cast<int>((b.x1 - all.x0) / cw), 0, kGridColumns - 1);
        r0 = std::clamp(static_cast<int>((b.y0 - all.y0) / ch), 0, kGridRows - 1);
        r1 = std::clamp(static_cast<int>((b.y1 - all.y0) / ch), 0, kGridRows - 1);
    };
    for (size_t q = 0; q < quads; ++q) {
        const Box& a = _boxes[q];
        int c0, c1, r0, r1;
        cellsOf(a, c0, c1, r0, r1);
        int level = 0;
        const uint32_t stamp = static_cast<uint32_t>(q) + 1;
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                for (uint32_t p : _cells[r * kGridColumns + c]) {
                    if (_seen[p] == stamp) continue;
                    _seen[p] = stamp;
                    if (Overlap(a, _boxes[p])) level = std::max(level, _level[p] + (_shaders[p] != _shaders[q] ? 1 : 0));
                }
        _level[q] = level;
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) _cells[r * kGridColumns + c].push_back(static_cast<uint32_t>(q));
    }
    // Ties keep the laid-out order; std::sort, unlike stable_sort, needs no buffer of its own.
    std::sort(_order.begin(), _order.end(), [&](uint32_t x, uint32_t y) {
        if (_level[x] != _level[y]) return _level[x] < _level[y];
        return _shaders[x] != _shaders[y] ? _shaders[x] < _shaders[y] : x < y;
    });
    _grouped.resize(quads * 4);
    for (size_t i = 0; i < quads; ++i) std::copy_n(&in[_order[i] * 4], 4, &_grouped[i * 4]);
}
