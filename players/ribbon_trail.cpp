/*
 * Keeps a ring of recent positions of the object and turns it into a fading strip of quads in the
 * object's mesh. TakeSample adds edges at the head of the ring; UpdateTrail drops the expired ones
 * at its tail, rewrites the strip and then moves `time` toward `desiredTime`. StartTrail, SetTime
 * and FadeOut set up that easing, which later UpdateTrail calls carry out. ClearTrail and
 * UpdateTrail need the mesh that Awake takes from the MeshFilter.
 */
#include "players/ribbon_trail.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/wiring.h"

void RibbonTrail::Awake() {
    Instance = this;
    auto* filter = GetComponent<MeshFilter>();
    if (filter) {
        if (!filter->mesh) filter->mesh = std::make_shared<Mesh>();
        mesh = filter->mesh;
        // Sized once for the longest band, so rebuilding it never reallocates.
        mesh->Resize(kMaxSections * 2, (kMaxSections - 1) * 6);
        mesh->Clear();
    }
    meshRenderer = GetComponent<MeshRenderer>();
    // Its own copy, so a colour set on this trail paints no other.
    if (meshRenderer) trailMaterial = meshRenderer->material();
}

void RibbonTrail::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void RibbonTrail::StartTrail(float timeToTweenTo, float fadeInTime) {
    desiredTime = timeToTweenTo;
    // Going from 0.5 to 2 in 0.3 s gives 1.5 / 0.3 = 5 per second; with no fade time the earlier
    // speed stays.
    if (time != timeToTweenTo && fadeInTime > 0) timeTransitionSpeed = std::fabs(timeToTweenTo - time) / fadeInTime;
    if (time <= 0) time = 0.01f;
}

void RibbonTrail::SetTime(float trailTime, float timeToTweenTo, float tweenSpeed) {
    time = trailTime;
    desiredTime = timeToTweenTo;
    timeTransitionSpeed = tweenSpeed;
    // ClearTrail also zeroes desiredTime, so the timeToTweenTo just stored is lost here.
    if (time <= 0) ClearTrail();
}

void RibbonTrail::FadeOut(float fadeTime) {
    desiredTime = 0;
    if (time > 0 && fadeTime > 0) timeTransitionSpeed = time / fadeTime;
}

void RibbonTrail::SetTrailColor(const Color& color) {
    if (trailMaterial) trailMaterial->SetColor("_TintColor", color);
}

void RibbonTrail::ClearTrail() {
    desiredTime = 0;
    time = 0;
    REQUIRE_WIRED(mesh, "MeshFilter on the ribbon's object");
    mesh->Clear();
    _count = 0;
}

void RibbonTrail::TakeSample(float sampleTime) {
    position = transform()->position();
    now = sampleTime;
    if (_count > 0) {
        // Squared lengths are compared, which saves a root; the first sample of an empty ring
        // skips this test.
        const Vector3 d = section(0).point - position;
        if (glm::dot(d, d) <= minDistance * minDistance) return;
    }
    // The head steps backward, so section(i) grows older with i. Adding kMaxSections - 1 keeps the
    // remainder from going negative: 0 wraps to 127.
    _head = (_head + kMaxSections - 1) % kMaxSections;
    if (_count < kMaxSections) ++_count;  // full: the oldest is overwritten
    RibbonSample& s = _sections[_head];
    s.point = position;
    s.upDir = alwaysUp ? Vec3::up : transform()->up();
    s.time = now;
}

void RibbonTrail::UpdateTrail(float currentTime, float deltaTime) {
    REQUIRE_WIRED(mesh, "MeshFilter on the ribbon's object");
    mesh->Clear();
    while (_count > 0 && currentTime > section(_count - 1).time + time) --_count;
    // One edge makes no quad. This return also skips the easing below, so `time` stands still
    // meanwhile.
    if (_count < 2) return;

    const size_t n = static_cast<size_t>(_count);
    auto& v = mesh->vertices();
    auto& c = mesh->colors();
    auto& uv = mesh->uv();
    auto& tri = mesh->triangles();
    // Three samples give 6 vertices and 2 quads, that is 12 indices.
    v.resize(n * 2);
    c.resize(n * 2);
    uv.resize(n * 2);
    tri.resize((n - 1) * 6);
    // Samples are kept in world space; without this conversion the old edges would move along with
    // the object.
    localSpaceTransform = transform()->worldToLocalMatrix();
    for (size_t i = 0; i < n; ++i) {
        const RibbonSample& s = section(static_cast<int>(i));
        // The newest edge is where the object is while it moves; held still, it ages with the
        // rest, so a band left behind fades away instead of keeping an opaque edge.
        const float age = currentTime - s.time;
        const bool fresh = i == 0 && age <= deltaTime + 1e-4f;
        const float u = fresh || time <= 0 ? 0.0f : Mathf::Clamp01(age / time);
        v[i * 2] = Vector3(localSpaceTransform * Vector4(s.point, 1.0f));
        v[i * 2 + 1] = Vector3(localSpaceTransform * Vector4(s.point + s.upDir * height, 1.0f));
        uv[i * 2] = {u, 0};
        uv[i * 2 + 1] = {u, 1};
        c[i * 2] = c[i * 2 + 1] = Color::Lerp(startColor, endColor, u);
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        const uint32_t a = static_cast<uint32_t>(i * 2);
        uint32_t* t = &tri[i * 6];
        t[0] = a;
        t[1] = a + 1;
        t[2] = a + 2;
        t[3] = a + 2;
        t[4] = a + 1;
        t[5] = a + 3;
    }
    mesh->RecalculateBounds();
    mesh->MarkChanged();
    // Eased last, so this band was still built with the old lifetime.
    time = Mathf::MoveTowards(time, desiredTime, timeTransitionSpeed * deltaTime);
}
