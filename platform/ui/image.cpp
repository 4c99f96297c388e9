#include "platform/ui/image.h"

#include "platform/ui/ui_atlas.h"
#include "platform/ui/ui_mesh.h"

namespace {
// The disc every rounded shape is cut from: its quarters make the corners, its middle texels
// the straight edges and the inside.
constexpr const char* kDisc = "Disc";

void AddRounded(UiMesh& mesh, const UiRect& r, float radius, const Color& c) {
    UiAtlas& atlas = UiAtlas::Get();
    const AtlasRect* d = atlas.Picture(kDisc);
    if (!d) return;
    radius = std::min(radius, std::min(r.width, r.height) * 0.5f);
    const float um = (d->u0 + d->u1) * 0.5f, vm = (d->v0 + d->v1) * 0.5f;
    const float xs[4] = {r.x, r.x + radius, r.xMax() - radius, r.xMax()};
    const float ys[4] = {r.y, r.y + radius, r.yMax() - radius, r.yMax()};
    const float us[4] = {d->u0, um, um, d->u1};
    const float vs[4] = {d->v0, vm, vm, d->v1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            mesh.AddQuad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, us[i], vs[j], us[i + 1], vs[j + 1], c);
}
}  // namespace

void Image::Populate(UiMesh& mesh, const UiRect& rect, float alpha, float scale) {
    const Color c = Tinted(alpha);
    if (c.a <= 0.0f) return;
    UiRect r = rect;
    if (sprite == nullptr && cornerRadius > 0.0f && fill == ImageFill::None) {
        AddRounded(mesh, r, cornerRadius * scale, c);
        return;
    }
    const AtlasRect* a = sprite ? UiAtlas::Get().Picture(sprite->name) : &UiAtlas::Get().White();
    if (!a) return;
    if (preserveAspect && a->width > 0 && a->height > 0) {
        const float aspect = static_cast<float>(a->width) / a->height;
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        } else {
            const float h = r.width / aspect;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        }
    }
    float u1 = a->u1, v1 = a->v1;
    const float f = Mathf::Clamp01(fillAmount);
    if (fill == ImageFill::Horizontal) {
        r.width *= f;
        u1 = a->u0 + (a->u1 - a->u0) * f;
    } else if (fill == ImageFill::Vertical) {
        r.height *= f;
        v1 = a->v0 + (a->v1 - a->v0) * f;
    }
    mesh.AddQuad(r, a->u0, a->v0, u1, v1, c);
}
