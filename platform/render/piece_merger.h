#pragma once
// Small opaque pieces of one kind of surface drawn as one: their vertices moved into the world
// and their colour (material colour times a one-pixel picture, if any) baked into the vertex
// colours, each frame, into meshes kept from frame to frame. A stick figure's twenty parts, the
// ball and the court's two planes then cost one draw, one set of state changes and one upload
// instead of one each, for the same triangles.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct DrawItem;
class Material;
class Mesh;

class PieceMerger {
public:
    // A piece with more vertices stays a draw of its own: moving it each frame would cost more
    // than the draw it saves.
    static constexpr size_t kMaxVertices = 400;

    // Merges the mergeable items among the first `opaqueCount` (sorted, opaque) into one item per
    // kind of surface, placed where its first piece was, and removes the pieces. A kind with a
    // single piece is left alone. Returns the new number of opaque items.
    size_t Merge(std::vector<DrawItem>& items, size_t opaqueCount);

private:
    struct Kind {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        size_t pieces = 0;
        size_t slot = 0;  // the index of its merged item this frame
    };
    // The kind of surface a piece can join, or -1 where it must stay a draw of its own.
    int KindOf(const DrawItem& item);
    std::vector<Kind> _kinds;
    std::vector<int> _itemKinds;  // per opaque item, this frame
};
