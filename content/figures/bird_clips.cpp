#include "content/figures/bird_clips.h"

#include "content/figures/bird_builder.h"

namespace {
namespace P = BirdPaths;

// Every key sets every bone, so the two clips always blend between complete poses. Angles are
// Euler degrees: +z lifts the right wing, +y sweeps it back; +x pitches the body down.
struct Pose {
    float bodyY = 0;
    Vector3 body{0}, wing{0};  // `wing` is the right one; the left mirrors it
};

void Key(AnimationClip& c, float t, const Pose& p) {
    constexpr auto S = CurveInterpolation::Smooth;
    c.AddPositionKey(P::Body, t, {0, p.bodyY, 0}, S);
    c.AddEulerKey(P::Body, t, p.body, S);
    c.AddEulerKey(P::RightWing, t, p.wing, S);
    c.AddEulerKey(P::LeftWing, t, {p.wing.x, -p.wing.y, -p.wing.z}, S);
}

std::shared_ptr<AnimationClip> New(const char* name, WrapMode wrap) {
    auto c = std::make_shared<AnimationClip>(name);
    c->wrapMode = wrap;
    return c;
}

// Wings high and swept back a little: the top of a stroke.
Pose Up() {
    Pose p;
    p.bodyY = -0.03f;
    p.body = {-6, 0, 0};
    p.wing = {0, 10, 55};
    return p;
}

// Wings pushed down and forward; the stroke lifts the body.
Pose Down() {
    Pose p;
    p.bodyY = 0.04f;
    p.body = {-2, 0, 0};
    p.wing = {0, -8, -35};
    return p;
}

// A hover beats quickly: a whole stroke in 0.32 s, about three a second.
std::shared_ptr<AnimationClip> MakeStand() {
    auto c = New("PetStand01", WrapMode::Loop);
    constexpr float T = 0.32f;
    Key(*c, 0.0f, Up());
    Key(*c, T * 0.5f, Down());
    Key(*c, T, Up());
    return c;
}

std::shared_ptr<AnimationClip> MakeAttack() {
    auto c = New("PetAttack01", WrapMode::Once);
    Pose rear = Up();
    rear.bodyY = 0.06f;
    rear.body = {-20, 0, 0};
    rear.wing = {0, 15, 75};
    Pose peck = Down();
    peck.bodyY = -0.12f;
    peck.body = {35, 0, 0};
    peck.wing = {0, 20, 60};
    Key(*c, 0.0f, Up());
    Key(*c, 0.15f, rear);
    Key(*c, 0.3f, peck);
    Key(*c, 0.6f, Up());
    return c;
}
}  // namespace

BirdClips::Clip BirdClips::Stand() {
    static const Clip c = MakeStand();
    return c;
}
BirdClips::Clip BirdClips::Attack() {
    static const Clip c = MakeAttack();
    return c;
}
