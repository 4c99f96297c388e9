#pragma once
// Regroups a frame's UI quads by the shader each needs, wherever that cannot change the
// picture: each switch between shaders is a draw call and a change of state the rasteriser
// carries into every tile it touches. Kept between frames, so steady state allocates nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ui/ui_mesh.h"

class UiQuadGrouping {
public:
    // The shader a quad of the given mode is drawn with: 0 plain, 1 picture, 2 text, 3 a cached
    // layer (the picture shader on a texture of its own, blended premultiplied).
    static int ShaderOf(uint8_t mode);
    static constexpr int kShaders = 4;
    // The runs of quads of one shader in a list of quads, in order: the draw calls it takes.
    static int Runs(const std::vector<UiVertex>& quads);

    UiQuadGrouping();

    // Fills quads() with the quads of in (four vertices each), regrouped.
    void Group(const std::vector<UiVertex>& in);
    const std::vector<UiVertex>& quads() const { return _grouped; }

    struct Box {
        float x0, y0, x1, y1;
    };

private:
    static constexpr int kGridColumns = 16, kGridRows = 9;
    std::vector<UiVertex> _grouped;
    std::vector<int> _level;
    std::vector<uint32_t> _order, _seen;
    std::vector<Box> _boxes;
    std::vector<uint8_t> _shaders;
    std::array<std::vector<uint32_t>, kGridColumns * kGridRows> _cells;
};
