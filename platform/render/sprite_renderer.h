#pragma once
// A flat picture in the world: a quad of `size` in its object's x-y plane, facing -z like a
// sprite, tinted by `color`, blended over what is behind it.
#include <memory>

#include "platform/render/renderer.h"

class Texture2D;
class Mesh;

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Texture2D> texture;  // none draws a plain quad
    Color color = Color::White();
    Vector2 size{1, 1};
    bool flipX = false;

    void Collect(DrawList& list, const RenderView& view) override;

private:
    static const std::shared_ptr<Mesh>& Quad();
    Material _mat{ShaderKind::Unlit};
};
