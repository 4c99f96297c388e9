/*
 * Draws a sprite as one unit quad shared by all sprite renderers, stretched to size by the model
 * matrix. Each Collect refills the renderer's own _mat from the shared material and the sprite's
 * fields, leaving the shared material untouched.
 */
#include "platform/render/sprite_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/game_object.h"
#include "platform/render/draw_list.h"
#include "platform/render/mesh.h"
#include "platform/render/render_view.h"

const std::shared_ptr<Mesh>& SpriteRenderer::Quad() {
    static std::shared_ptr<Mesh> quad = [] {
        auto m = std::make_shared<Mesh>();
        m->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
        m->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
        m->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        // Both triangles share the diagonal from corner 0 to corner 2.
        m->SetTriangles({0, 1, 2, 0, 2, 3});
        m->RecalculateBounds();
        return m;
    }();
    return quad;
}

void SpriteRenderer::Collect(DrawList& list, const RenderView& view) {
    // A material set on the renderer decides shader and blending; the sprite's own picture and
    // colour always win. Only plain fields are copied, so this never allocates.
    if (const Material* src = sharedMaterial().get()) {
        _mat.shader = src->shader;
        _mat.blend = src->blend;
        _mat.depthWrite = src->depthWrite;
        _mat.sortOffset = src->sortOffset;
    } else {
        _mat.shader = ShaderKind::Unlit;
        _mat.blend = BlendMode::Alpha;
        _mat.depthWrite = false;
    }
    // A flip negates the x scale and so reverses the winding; drawing both sides keeps the sprite
    // visible.
    _mat.doubleSided = true;
    _mat.mainTexture = texture;
    _mat.color = color;
    // With size (2, 1) and flipX, the left corners at x = -0.5 land at +1, mirroring the picture
    // about the object's origin.
    Matrix4x4 model = transform()->localToWorldMatrix() *
                      glm::scale(Matrix4x4(1.0f), Vector3(flipX ? -size.x : size.x, size.y, 1.0f));
    list.Add(Quad().get(), &_mat, model, view.DepthOf(transform()->position()));
}
