#pragma once
// Something drawn over the finished 3D frame before it is shown (the UI). The renderer calls it
// with its own target bound and the target's size; it returns the draw calls it made.
class RenderOverlay {
public:
    virtual ~RenderOverlay() = default;
    virtual int DrawOverlay(int width, int height) = 0;
};
