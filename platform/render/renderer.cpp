/*
 * Registers renderers while they are enabled and gives each its own material on demand.
 */
#include "platform/render/renderer.h"

#include "platform/render/render_world.h"

void Renderer::OnEnable() { RenderWorld::Get().Add(this); }
void Renderer::OnDisable() { RenderWorld::Get().Remove(this); }

Material* Renderer::material() {
    if (!_ownsMaterial) {
        // Copying keeps edits away from other users of the shared material.
        _material = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
        _ownsMaterial = true;
    }
    return _material.get();
}
