#pragma once
// A ribbon that follows a moving object and fades over its lifetime: the swing trail of the
// player's racket. Samples are taken when its driver asks (TakeSample) and the band is rebuilt
// from them into the object's mesh (UpdateTrail); `time` is the samples' lifetime, eased toward
// `desiredTime`, and 0 switches the trail off.
#include <array>
#include <memory>

#include "platform/component.h"
#include "platform/mathf.h"

class Material;
class Mesh;
class MeshRenderer;

// One sample of a ribbon: where the object was, the way the band extends from there, and when.
struct RibbonSample {
    Vector3 point{0, 0, 0};
    Vector3 upDir{0, 1, 0};
    float time = 0.0f;
};

class RibbonTrail : public Component {
public:
    // A swing lasts well under a second and adds at most one sample a frame; older samples
    // beyond this many are dropped, so the trail never allocates while it runs.
    static constexpr int kMaxSections = 128;

    static inline RibbonTrail* Instance = nullptr;

    float height = 2.0f;  // width of the band, along upDir
    float time = 2.0f;    // lifetime of a sample, seconds
    bool alwaysUp = false;
    float minDistance = 0.1f;
    float timeTransitionSpeed = 1.0f;  // per second, toward desiredTime
    float desiredTime = 2.0f;
    Color startColor = Color::White();
    Color endColor = Color(1, 1, 1, 0);

    // Working values: the last sampled position and time, and the band's mesh and material.
    Vector3 position{0, 0, 0};
    float now = 0.0f;
    Matrix4x4 localSpaceTransform{1.0f};
    std::shared_ptr<Mesh> mesh;
    MeshRenderer* meshRenderer = nullptr;
    Material* trailMaterial = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void StartTrail(float timeToTweenTo, float fadeInTime);
    void SetTime(float trailTime, float timeToTweenTo, float tweenSpeed);
    void FadeOut(float fadeTime);
    void SetTrailColor(const Color& color);
    void ClearTrail();
    // Takes a sample at the object's position, unless it is within minDistance of the newest.
    void TakeSample(float sampleTime);
    // Drops the samples older than `time`, rebuilds the band, eases `time` toward desiredTime.
    void UpdateTrail(float currentTime, float deltaTime);

    int sectionCount() const { return _count; }
    // 0 is the newest.
    const RibbonSample& section(int i) const { return _sections[(_head + i) % kMaxSections]; }

private:
    // A ring of samples, newest at _head.
    std::array<RibbonSample, kMaxSections> _sections{};
    int _head = 0, _count = 0;
};
