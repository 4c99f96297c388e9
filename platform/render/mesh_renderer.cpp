#include "platform/render/mesh_renderer.h"

#include "platform/game_object.h"
#include "platform/render/draw_list.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/render_view.h"

void MeshRenderer::Collect(DrawList& list, const RenderView& view) {
    // Looked up each frame: a cached pointer would dangle once the filter is destroyed.
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->mesh || !sharedMaterial()) return;
    Mesh* mesh = filter->mesh.get();
    Matrix4x4 model = transform()->localToWorldMatrix();
    Vector3 centre = Vector3(model * Vector4(mesh->bounds().center, 1.0f));
    list.Add(mesh, sharedMaterial().get(), model, view.DepthOf(centre));
}
