#pragma once
// Draws its object's MeshFilter mesh with its material.
#include "platform/render/renderer.h"

class MeshRenderer : public Renderer {
public:
    void Collect(DrawList& list, const RenderView& view) override;
};
