#pragma once
// Base of everything that draws: mesh, sprite, particle and trail renderers. A renderer takes
// part in the frame while it is enabled on an active object. Its material is either shared or,
// once material() is asked for, a copy of its own.
#include <memory>

#include "platform/component.h"
#include "platform/render/material.h"

class DrawList;
struct RenderView;

class Renderer : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The shared material; setting it drops the renderer's own copy.
    const std::shared_ptr<Material>& sharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> m) {
        _material = std::move(m);
        _ownsMaterial = false;
    }
    // The renderer's own material: copied from the shared one the first time it is asked for.
    Material* material();
    void SetMaterial(const Material& m) {
        _material = std::make_shared<Material>(m);
        _ownsMaterial = true;
    }

    // Hands this frame's draws to the list.
    virtual void Collect(DrawList& list, const RenderView& view) = 0;

private:
    std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
};
