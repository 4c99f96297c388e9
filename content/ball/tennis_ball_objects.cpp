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
constexpr float kVisualRadius = 0.12f;

MeshRenderer* AddBallMesh(GameObject* ball) {
    static std::shared_ptr<Mesh> mesh = MeshBuilder::Sphere(kVisualRadius / kBallScale, 16, 10);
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

// A toss straight up from the hand, then the strike that sends it away along the server's
// facing; the ball disappears as the real one takes over.
std::shared_ptr<const AnimationClip> ServeClip() {
    static std::shared_ptr<const AnimationClip> clip = [] {
        auto c = std::make_shared<AnimationClip>("TennisServe");
        c->AddPositionKey("Ball", 0.0f, {0, 0, 0});
        c->AddPositionKey("Ball", 0.3f, {0, 1.4f, 0.1f});
        c->AddPositionKey("Ball", 0.4f, {0.1f, 1.55f, 0.4f});
        c->AddPositionKey("Ball", 0.55f, {0.2f, 1.3f, 4.0f});
        c->AddPropertyKey("Ball", "active", 0.0f, 1.0f, CurveInterpolation::Constant);
        c->AddPropertyKey("Ball", "active", 0.55f, 0.0f, CurveInterpolation::Constant);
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
