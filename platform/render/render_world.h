#pragma once
// The renderers, cameras and lights that are enabled right now. Components register when
// enabled and leave when disabled, so the render pass never walks the scene.
#include <vector>

class Renderer;
class Camera;
class Light;
class DrawList;
struct RenderView;

class RenderWorld {
public:
    static RenderWorld& Get();

    void Add(Renderer* r);
    void Remove(Renderer* r);
    void Add(Camera* c);
    void Remove(Camera* c);
    void Add(Light* l);
    void Remove(Light* l);

    const std::vector<Renderer*>& renderers() const { return _renderers; }
    // The camera tagged "MainCamera", else the first enabled camera; nullptr if none.
    Camera* MainCamera() const;
    // The first enabled light.
    Light* MainLight() const { return _lights.empty() ? nullptr : _lights.front(); }

    // Collects, sorts and batches the frame's draws as seen from the view.
    void BuildDrawList(const RenderView& view, DrawList& list) const;

private:
    std::vector<Renderer*> _renderers;
    std::vector<Camera*> _cameras;
    std::vector<Light*> _lights;
};
