#include "content/ball/tennis_ball_objects.h"

#include <memory>

#include "content/physics_layers.h"
#include "core/shadow_tennis_ball.h"
#include "core/tennis_ball.h"
#include "core/tennis_ball_serve_container.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "content/meshes/mesh_builder.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/game_object.h"
#include "platform/physics/limit_rigidbody_velocity.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace {
// The ball is drawn and scaled at 1.7691; its collider is sized so that it rests with its
// centre 0.3 above the ground, the height the out judgement takes for "on the ground".
constexpr float kBallScale = 1.7691f;
constexpr float kRestingHeight = 0.3f;

// What the player sees: an optic-yellow ball a few times real size, so it reads on a phone from
// the far baseline, hung low inside the collider so that it touches the court at the bounce.
// Twelve sides: at its largest on screen (held for the serve) it is some 24 pixels across, where
// the twelve-sided outline strays under half a pixel from the circle.
constexpr float kVisualRadius = 0.12f;

MeshRenderer* AddBallMesh(GameObject* ball) {
    static std::shared_ptr<Mesh> mesh = MeshBuilder::Sphere(kVisualRadius / kBallScale, 12, 8);
    static std::shared_ptr<Material> material = std::make_shared<Material>(ShaderKind::Lit, Color::Hex(0xDFFF4F));
    GameObject* look = GameObject::Create("BallMesh", ball->transform());
    look->transform()->SetLocalPosition({0, -(kRestingHeight - kVisualRadius) / kBallScale, 0});
    look->AddComponent<MeshFilter>()->mesh = mesh;
    auto* r = look->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(material);
    return r;
}

// A soft dark blob on the ground. The shadow object is turned to face up the way a flat quad
// would be, so the disc (which lies in the ground plane) is turned back under it.
MeshRenderer* AddShadowMesh(GameObject* shadow) {
    static std::shared_ptr<Mesh> mesh = MeshBuilder::Disc(0.5f, 20);
    static std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>(ShaderKind::Unlit, Color(0, 0, 0, 0.35f));
        m->blend = BlendMode::Alpha;
        return m;
    }();
    GameObject* look = GameObject::Create("ShadowMesh", shadow->transform());
    look->transform()->SetLocalEulerAngles({-90, 0, 0});
    look->AddComponent<MeshFilter>()->mesh = mesh;
    auto* r = look->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(material);
    return r;
}

// A thin optic-white line behind a ball, `seconds` long, `width` wide at the ball.
void SetLineLook(TrailRenderer* trail, float seconds, float width) {
    trail->time = seconds;
    trail->startWidth = width;
    trail->endWidth = 0.0f;
    trail->minVertexDistance = 0.08f;
    // The fastest stroke flies at well under this; the ball put in a hand or back on its spot
    // moves faster, and draws no line there.
    trail->jumpSpeed = 60.0f;
    trail->startColor = Color(1.0f, 1.0f, 0.75f, 0.85f);
    trail->endColor = Color(1.0f, 1.0f, 0.75f, 0.0f);
}

// The ball's two trail kinds, at the centre of the drawn ball; the saved setting chooses which
// one the ball switches. Type A: a sparse stream of small yellow-white specks that fade where
// they were shed. Type B: a thin line tapering to nothing about two metres behind the ball at
// rally pace. Both start behind the ball's own surface, so the ball stays in front of them.
void AddBallTrails(GameObject* look, TennisBall* ball) {
    GameObject* specks = GameObject::Create("TrailParticles", look->transform());
    auto* ps = specks->AddComponent<ParticleSystem>();
    ps->rateOverTime = 45.0f;
    ps->maxParticles = 32;
    ps->startLifetime = 0.45f;
    // Left where they were shed: a speck is born inside the ball, hidden by it, and shows once
    // the ball has moved on.
    ps->startSpeed = 0.05f;
    ps->shapeAngle = 180.0f;
    ps->startSize = 0.12f;
    ps->sizeAtDeath = 0.3f;
    ps->startColor = Color(1.0f, 1.0f, 0.75f, 1.0f);
    ps->colorOverLifetime = true;
    ps->colorAtBirth = Color(1, 1, 1, 0.95f);
    ps->colorAtDeath = Color(1, 1, 0.6f, 0);
    // Blended, not added: over a bright sky the specks stay pale yellow instead of turning a
    // cluster around a slow ball white.
    ps->material()->blend = BlendMode::Alpha;
    ps->SetEmissionEnabled(false);
    ball->_trailParticles = ps;

    GameObject* line = GameObject::Create("TrailLine", look->transform());
    auto* trail = line->AddComponent<TrailRenderer>();
    SetLineLook(trail, 0.15f, 0.12f);
    trail->SetEnabled(false);
    ball->_trailRenderer = trail;
}

void AddBallPhysics(GameObject* ball) {
    auto* sphere = ball->AddComponent<SphereCollider>();
    sphere->radius = kRestingHeight / kBallScale;
    sphere->bounciness = 0.7f;
    sphere->friction = 0.4f;
    sphere->rollingFriction = 0.05f;  // a felt ball rolls out within a few seconds
    auto* rb = ball->AddComponent<Rigidbody>();
    // With this mass the release push (last frame's motion x 2000, over one 0.02 s step) gives
    // back about the pace the ball flew at, at 60 frames a second.
    rb->mass = 0.7f;
    rb->drag = 0.1f;
    rb->angularDrag = 0.8f;
    rb->SetKinematic(true);
    rb->SetUseGravity(false);
}

// The serve's toss in the server's frame: from the ball hand up to where the overhead swing's
// racket head is at contact (0.3 s in, when the serve is struck), rising fast and slowing to the
// top; the real ball takes over there. Should it not (a swing that misses), the stand-in flies
// on along the server's facing and disappears.
std::shared_ptr<const AnimationClip> ServeClip() {
    static std::shared_ptr<const AnimationClip> clip = [] {
        auto c = std::make_shared<AnimationClip>("TennisServe");
        c->AddPositionKey("Ball", 0.0f, {0, 0, 0});
        c->AddPositionKey("Ball", 0.15f, {0.34f, 0.92f, 0.06f});
        c->AddPositionKey("Ball", 0.3f, {0.68f, 1.22f, 0.11f});
        c->AddPositionKey("Ball", 0.42f, {0.6f, 0.95f, 2.8f});
        c->AddPropertyKey("Ball", "active", 0.0f, 1.0f, CurveInterpolation::Constant);
        c->AddPropertyKey("Ball", "active", 0.45f, 0.0f, CurveInterpolation::Constant);
        return std::shared_ptr<const AnimationClip>(std::move(c));
    }();
    return clip;
}
}  // namespace

GameObject* BuildTennisBall(Transform* court) {
    GameObject* ball = GameObject::Create("TennisBall", court);
    ball->transform()->SetLocalScale(Vector3(kBallScale));
    AddBallPhysics(ball);
    auto* tb = ball->AddComponent<TennisBall>();
    tb->_rigidbody = ball->GetComponent<Rigidbody>();
    tb->_ballScale = kBallScale;
    tb->_renderer = AddBallMesh(ball);
    AddBallTrails(tb->_renderer->gameObject(), tb);

    GameObject* shadow = GameObject::Create("TennisBallShadow", court);
    shadow->transform()->SetEulerAngles({90, 0, 0});
    auto* s = shadow->AddComponent<ShadowTennisBall>();
    s->TennisBall = ball->transform();
    s->_renderer = AddShadowMesh(shadow);
    tb->_tennisBallShadow = s;

    GameObject* outCube = GameObject::Create("OutCube", ball->transform());
    tb->_outCube = outCube;
    return ball;
}

GameObject* BuildTennisBallServeContainer() {
    GameObject* root = GameObject::Create("TennisBallServeContainer");
    GameObject* serveBall = GameObject::Create("Ball", root->transform());
    serveBall->transform()->SetLocalScale(Vector3(kBallScale));
    auto* container = root->AddComponent<TennisBallServeContainer>();
    container->_ballRenderer = AddBallMesh(serveBall);
    auto* streak = container->_ballRenderer->gameObject()->AddComponent<TrailRenderer>();
    SetLineLook(streak, 0.12f, 0.08f);
    streak->SetEnabled(false);
    container->_trailerRenderer = streak;
    auto* animator = root->AddComponent<Animator>();
    animator->AddState("Idle", std::make_shared<AnimationClip>("Idle"));
    animator->AddState("TennisServe", ServeClip());
    container->_animator = animator;
    return root;
}

GameObject* BuildPhysicsBall() {
    GameObject* ball = GameObject::Create("TennisBallPhysics");
    ball->layer = PhysicsLayers::BallThroughPlayer;  // the figure walks over a lying ball
    ball->transform()->SetLocalScale(Vector3(kBallScale));
    AddBallPhysics(ball);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetKinematic(false);
    rb->SetUseGravity(true);
    ball->AddComponent<LimitRigidbodyVelocity>();
    AddBallMesh(ball);
    return ball;
}

GameObject* BuildPhysicsShadow() {
    GameObject* o = GameObject::Create("TennisBallPhysicsShadow");
    o->AddComponent<ShadowTennisBall>()->_renderer = AddShadowMesh(o);
    return o;
}
