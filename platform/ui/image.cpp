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
    if (radius <= 0.0f) {
        mesh.AddSolid(r, c);
        return;
    }
    // Each corner is a quarter of the disc. Along the straight edges only the disc's outermost
    // texels are not solid white: a strip of three texels there samples the disc, and the rest
    // of the panel, most of it, is plain colour with nothing to fetch.
    const float edge = std::min(radius, 3.0f * radius / (0.5f * static_cast<float>(std::max(d->width, 2))));
    const float k = edge / radius;  // of the way from the disc's rim to its middle
    const float um = (d->u0 + d->u1) * 0.5f, vm = (d->v0 + d->v1) * 0.5f;
    const float xs[6] = {r.x, r.x + edge, r.x + radius, r.xMax() - radius, r.xMax() - edge, r.xMax()};
    const float ys[6] = {r.y, r.y + edge, r.y + radius, r.yMax() - radius, r.yMax() - edge, r.yMax()};
    const float us[6] = {d->u0, d->u0 + (um - d->u0) * k, um, um, d->u1 - (d->u1 - um) * k, d->u1};
    const float vs[6] = {d->v0, d->v0 + (vm - d->v0) * k, vm, vm, d->v1 - (d->v1 - vm) * k, d->v1};
    auto cell = [&](int i0, int i1, int j0, int j1, bool solid) {
        const UiRect q{xs[i0], ys[j0], xs[i1] - xs[i0], ys[j1] - ys[j0]};
        if (solid) mesh.AddSolid(q, c);
        else mesh.AddQuad(q, us[i0], vs[j0], us[i1], vs[j1], c);
    };
    // The plain inside first: a cross between the corners. None of the pieces overlap, so
    // their order does not show, and the ones that sample go on together.
    cell(2, 3, 1, 4, true);
    cell(1, 2, 2, 3, true);
    cell(3, 4, 2, 3, true);
    for (int j : {0, 3})
        for (int i : {0, 3}) cell(i, i + 2, j, j + 2, false);  // the corners
    cell(2, 3, 0, 1, false);
    cell(2, 3, 4, 5, false);
    cell(0, 1, 2, 3, false);
    cell(4, 5, 2, 3, false);
}

// A picture with a one-coloured core: the core as a plain quad, the eight pieces around it
// sampled as the whole picture would be.
void AddCored(UiMesh& mesh, const UiRect& r, const AtlasRect& a, const Color& c) {
    const float fx[4] = {0, a.coreX0, a.coreX1, 1}, fy[4] = {0, a.coreY0, a.coreY1, 1};
    float xs[4], ys[4], us[4], vs[4];
    for (int i = 0; i < 4; ++i) {
        xs[i] = r.x + r.width * fx[i];
        us[i] = a.u0 + (a.u1 - a.u0) * fx[i];
        ys[i] = r.y + r.height * fy[i];
        vs[i] = a.v0 + (a.v1 - a.v0) * fy[i];
    }
    const Color& k = a.coreColor;
    mesh.AddSolid({xs[1], ys[1], xs[2] - xs[1], ys[2] - ys[1]}, {c.r * k.r, c.g * k.g, c.b * k.b, c.a * k.a});
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (i != 1 || j != 1)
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
    if (!sprite) mesh.AddSolid(r, c);  // plain white, tinted: nothing to fetch
    else if (fill == ImageFill::None && a->hasCore()) AddCored(mesh, r, *a, c);
    else mesh.AddQuad(r, a->u0, a->v0, u1, v1, c);
}
