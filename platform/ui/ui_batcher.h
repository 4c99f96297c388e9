#pragma once
// Turns the enabled canvases into one mesh in screen pixels: each canvas from its root down,
// parents before children, so later elements draw on top (the same order pointers are tested
// in, reversed). Inactive objects and branches whose transparency reaches 0 add nothing.
// Given a list for them, a branch under an enabled UiCachedLayer goes into that layer's own
// mesh and adds one quad (mode Layer, its index in the list in `outline`) where it shows;
// without one, and inside a cached branch, such branches are drawn quad by quad.
#include <cstddef>
#include <vector>

class UiMesh;
class Transform;
class UiCachedLayer;
struct UiRect;
struct UiMap;

class UiBatcher {
public:
    static constexpr size_t kMaxLayers = 255;
    static void Build(UiMesh& mesh, std::vector<UiCachedLayer*>* layers = nullptr);

private:
    static void Visit(UiMesh& mesh, const Transform* t, const UiRect& parentRect, const UiMap& map, float alpha,
                      std::vector<UiCachedLayer*>* layers);
};
