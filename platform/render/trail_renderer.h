#pragma once
// A ribbon behind a moving object: the object's path over the last `time` seconds, facing the
// camera, narrowing from startWidth to endWidth and fading from startColor to endColor.
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

class TrailRenderer : public Renderer {
public:
    static constexpr int kMaxPoints = 128;

    float time = 5.0f;
    float startWidth = 0.1f;
    float endWidth = 0.0f;
    Color startColor = Color::White();
    Color endColor = Color(1, 1, 1, 0);
    float minVertexDistance = 0.1f;
    // Faster than this (units a second) between two samples is no flight but a jump (the object
    // put somewhere else): the path starts afresh there instead of drawing a line across.
    // 0: never.
    float jumpSpeed = 0.0f;
    bool emitting = true;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void Collect(DrawList& list, const RenderView& view) override;

    // Forgets the path.
    void Clear() { _count = 0; }
    int positionCount() const { return _count; }
    Vector3 GetPosition(int i) const;  // 0 = oldest

private:
    struct Point {
        Vector3 position;
        float time;
    };
    const Point& At(int i) const { return _points[(_head + i) % kMaxPoints]; }
    void Sample(float now);

    std::vector<Point> _points;
    int _head = 0, _count = 0;
    Mesh _mesh;
};
