#pragma once
// The pictures of the UI's cached layers: a texture for each layer, and the quads last drawn into
// it (from the layer's corner), so a layer is drawn again only when its quads differ. A layer not
// drawn for a while gives its texture back. Needs a current context.
//
// A layer is drawn into a scratch target, read back and uploaded into its texture, so the texture
// shown is never a render target: llvmpipe keeps the targets of frames it has finished, and while
// one of them still names a texture, every draw sampling it first waits for the whole frame so
// far to be rasterised (in a match, up to four frames in ten waited so for the 3D pass).
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/ui/ui_mesh.h"

class UiCachedLayer;

class UiLayerTextures {
public:
    // Draws the given quads (in pixels of a width x height target, from its lower left) into the
    // bound framebuffer, blended as the screen's UI is.
    using DrawQuads = std::function<void(const std::vector<UiVertex>& quads, int width, int height)>;

    // Brings the picture of each of this frame's layers up to date, drawing into it where it is
    // not; texture(i) is then the picture of layers[i]. Leaves the framebuffer it found bound;
    // the viewport is the caller's to set again. Returns how many were drawn.
    int Update(const std::vector<UiCachedLayer*>& layers, const DrawQuads& draw);
    uint32_t texture(size_t i) const { return i < _frame.size() ? _frame[i] : 0; }
    void Release();

private:
    // Frames a layer's picture is kept after it was last shown: closing a card and opening it
    // again soon after draws nothing anew.
    static constexpr uint64_t kKeepFrames = 600;
    struct Slot {
        uint32_t id = 0;  // the layer's; 0 for a free slot
        uint32_t texture = 0;
        int width = 0, height = 0;
        uint64_t shown = 0;
        std::vector<UiVertex> quads;
    };
    Slot& SlotFor(uint32_t id);
    // Draws a slot's quads into a scratch target and puts the pixels into its texture.
    void Redraw(Slot& s, const DrawQuads& draw);
    static bool Unchanged(const Slot& s, const UiCachedLayer& layer);
    static void Free(Slot& s);
    std::vector<Slot> _slots;
    std::vector<uint32_t> _frame;
    std::vector<uint8_t> _pixels;  // a redrawn layer on its way to its texture
    uint64_t _frameCount = 0;
};
