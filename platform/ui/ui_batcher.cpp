/*
 * Fills a mesh with the quads of the active canvases by walking their transform trees. Build
 * starts at each canvas's children with its rect and scale; Visit then hands down the parent's
 * rect, the map to screen and the alpha so far.
 */
#include "platform/ui/ui_batcher.h"

#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_atlas.h"
#include "platform/ui/ui_cached_layer.h"
#include "platform/ui/ui_mesh.h"

void UiBatcher::Build(UiMesh& mesh, std::vector<UiCachedLayer*>* layers) {
    UiAtlas::Get().LayOut([&mesh, layers] {
        // LayOut can run this more than once in a Build, when the atlas grows or starts afresh;
        // quads of an earlier pass would carry outdated texture coordinates.
        mesh.Clear();
        if (layers) layers->clear();
        for (const Canvas* c : Canvas::active()) {
            if (!c->gameObject()->activeInHierarchy()) continue;
            const float s = c->scaleFactor();
            const UiMap toScreen{{s, s}, {0, 0}};
            const UiRect root = c->rect();
            for (const Transform* child : c->transform()->children()) Visit(mesh, child, root, toScreen, 1.0f, layers);
        }
    });
}

void UiBatcher::Visit(UiMesh& mesh, const Transform* t, const UiRect& parentRect, const UiMap& map, float alpha,
                      std::vector<UiCachedLayer*>* layers) {
    const GameObject* o = t->gameObject();
    if (!o->activeSelf() || o->GetComponent<Canvas>()) return;  // a nested canvas draws as its own root
    if (const CanvasGroup* g = o->GetComponent<CanvasGroup>())
        if (g->enabled()) alpha *= Mathf::Clamp01(g->alpha);
    if (alpha <= 0.001f) return;
    // The index must fit the byte passed to AddQuad: 255 layers take 0 to 254, and a further one
    // falls through to plain quads.
    if (UiCachedLayer* cached = layers ? o->GetComponent<UiCachedLayer>() : nullptr;
        cached && cached->enabled() && layers->size() < kMaxLayers) {
        UiMesh& own = cached->mesh();
        own.Clear();
        // The null list keeps this call on the same object from entering this block again without
        // end.
        Visit(own, t, parentRect, map, alpha, nullptr);
        const Vector2 screen = Canvas::screenSize();
        if (!cached->Bound(static_cast<int>(screen.x), static_cast<int>(screen.y))) return;
        const UiRect at{static_cast<float>(cached->x()), static_cast<float>(cached->y()),
                        static_cast<float>(cached->width()), static_cast<float>(cached->height())};
        // The index is the list's size before the push, so the first layer gets 0.
        mesh.AddQuad(at, 0, 0, 1, 1, Color::White(), UiVertexMode::Layer, static_cast<uint8_t>(layers->size()));
        layers->push_back(cached);
        return;
    }
    UiRect local = parentRect;
    UiMap inner = map;
    if (const RectTransform* rt = o->GetComponent<RectTransform>()) {
        local = rt->LocalRect(parentRect);
        inner = map.Then(rt->ChildMap(local));
    }
    if (Graphic* g = o->GetComponent<Graphic>())
        if (g->enabled()) g->Populate(mesh, inner.Apply(local), alpha, std::fabs(inner.scale.y));
    for (const Transform* child : t->children()) Visit(mesh, child, local, inner, alpha, layers);
}
