/*
 * Keeps non-owning pointers to renderers, cameras and lights in one shared instance. Registration
 * order is preserved, and it decides the fallback camera, the main light and the order of
 * collection. BuildDrawList empties the list, lets each renderer add its draws, then finishes it.
 */
#include "platform/render/render_world.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"

namespace {
template <typename T>
void AddOnce(std::vector<T*>& v, T* x) {
    // A repeated registration leaves one entry, so a renderer is not collected twice.
    if (std::find(v.begin(), v.end(), x) == v.end()) v.push_back(x);
}
template <typename T>
void RemoveAll(std::vector<T*>& v, T* x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}
}  // namespace

RenderWorld& RenderWorld::Get() {
    static RenderWorld world;
    return world;
}

void RenderWorld::Add(Renderer* r) { AddOnce(_renderers, r); }
void RenderWorld::Remove(Renderer* r) { RemoveAll(_renderers, r); }
void RenderWorld::Add(Camera* c) { AddOnce(_cameras, c); }
void RenderWorld::Remove(Camera* c) { RemoveAll(_cameras, c); }
void RenderWorld::Add(Light* l) { AddOnce(_lights, l); }
void RenderWorld::Remove(Light* l) { RemoveAll(_lights, l); }

Camera* RenderWorld::MainCamera() const {
    for (Camera* c : _cameras)
        if (c->gameObject()->tag == "MainCamera") return c;
    return _cameras.empty() ? nullptr : _cameras.front();
}

void RenderWorld::BuildDrawList(const RenderView& view, DrawList& list) const {
    list.Clear();
    // Collect must not enable or disable renderers, as that would alter the vector during this
    // loop.
    for (Renderer* r : _renderers) r->Collect(list, view);
    list.Finish();
}
