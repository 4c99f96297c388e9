/*
 * Records where the object has been in a fixed ring of points and rebuilds a camera-facing ribbon
 * mesh from them whenever it is drawn. Each late update Sample drops expired points at the old end
 * and may append one at the new end; Collect then walks the same ring from oldest to newest. Awake
 * has to size the ring first, because Sample writes into it by index.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/render/draw_list.h"
#include "platform/render/render_view.h"
#include "platform/time.h"

void TrailRenderer::Awake() {
    _points.resize(kMaxPoints);
    // Two vertices per point and six indices per gap between neighbours: 128 points need 256
    // vertices and 762 indices.
    _mesh.Resize(kMaxPoints * 2, (kMaxPoints - 1) * 6);
    if (!sharedMaterial()) {
        Material m(ShaderKind::Unlit);
        m.blend = BlendMode::Alpha;
        m.depthWrite = false;
        m.doubleSided = true;
        SetMaterial(m);
    }
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // A trail switched back on starts fresh instead of drawing a line from where it was.
    Clear();
}

Vector3 TrailRenderer::GetPosition(int i) const {
    if (i < 0 || i >= _count) return Vector3(0);
    return At(i).position;
}

void TrailRenderer::Sample(float now) {
    const Vector3 p = transform()->position();
    // Drop points older than the trail's lifetime.
    while (_count > 0 && now - At(0).time > time) {
        _head = (_head + 1) % kMaxPoints;
        --_count;
    }
    // Checked after the expiry loop, so a trail that stops emitting still fades away.
    if (!emitting) return;
    if (_count > 0) {
        const Point& last = At(_count - 1);
        const float moved = Vec3::Distance(last.position, p);
        if (moved < minVertexDistance) return;
        // Within a frame even a fast flight covers little; a sample in the same instant counts
        // as a sixtieth of a second later.
        if (jumpSpeed > 0.0f && moved > jumpSpeed * std::max(now - last.time, 1.0f / 60.0f)) Clear();
    }
    // A full ring gives up its oldest point: with _head 0 and _count 128 these become 1 and 127,
    // and the new point lands in slot 0.
    if (_count == kMaxPoints) {
        _head = (_head + 1) % kMaxPoints;
        --_count;
    }
    _points[(_head + _count) % kMaxPoints] = {p, now};
    ++_count;
}

void TrailRenderer::LateUpdate() { Sample(Time::time); }

void TrailRenderer::Collect(DrawList& list, const RenderView& view) {
    if (_count < 2 || !sharedMaterial() || time <= 0) return;
    const float now = Time::time;
    auto& v = _mesh.vertices();
    auto& c = _mesh.colors();
    auto& uv = _mesh.uv();
    auto& tri = _mesh.triangles();
    auto& nrm = _mesh.normals();
    const size_t n = static_cast<size_t>(_count);
    v.resize(n * 2);
    c.resize(n * 2);
    uv.resize(n * 2);
    nrm.resize(n * 2);
    tri.resize((n - 1) * 6);
    Vector3 lo(1e30f), hi(-1e30f);
    for (size_t i = 0; i < n; ++i) {
        const Point& p = At(static_cast<int>(i));
        // The end points have one neighbour only, so the point itself stands in for the missing
        // one.
        Vector3 next = At(static_cast<int>(std::min(i + 1, n - 1))).position;
        Vector3 prev = At(static_cast<int>(i > 0 ? i - 1 : 0)).position;
        Vector3 along = Vec3::Normalized(next - prev);
        // Across the path and facing the camera.
        Vector3 side = Vec3::Normalized(glm::cross(along, p.position - view.position));
        // With time 5 and widths 0.1 to 0, a point 2.5 s old has age 0.5 and w 0.025, half the
        // ribbon's width there.
        float age = Mathf::Clamp01((now - p.time) / time);
        float w = Mathf::LerpUnclamped(startWidth, endWidth, age) * 0.5f;
        Color col = Color::Lerp(startColor, endColor, age);
        v[i * 2] = p.position - side * w;
        v[i * 2 + 1] = p.position + side * w;
        c[i * 2] = c[i * 2 + 1] = col;
        uv[i * 2] = {age, 0};
        uv[i * 2 + 1] = {age, 1};
        nrm[i * 2] = nrm[i * 2 + 1] = -view.forward;
        lo = glm::min(lo, p.position);
        hi = glm::max(hi, p.position);
        if (i + 1 < n) {
            uint32_t a = static_cast<uint32_t>(i * 2);
            size_t t = i * 6;
            tri[t] = a;
            tri[t + 1] = a + 1;
            tri[t + 2] = a + 3;
            tri[t + 3] = a;
            tri[t + 4] = a + 3;
            tri[t + 5] = a + 2;
        }
    }
    _mesh.MarkChanged();
    // The vertices are already in world space, hence the identity matrix.
    list.Add(&_mesh, sharedMaterial().get(), Matrix4x4(1.0f), view.DepthOf((lo + hi) * 0.5f));
}
