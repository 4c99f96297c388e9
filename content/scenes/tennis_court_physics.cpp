#include "content/scenes/tennis_court_physics.h"

#include "content/court_layout.h"
#include "content/physics_layers.h"
#include "platform/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/plane_collider.h"

namespace {
using namespace CourtLayout;
// Posts stand this far outside the doubles lines.
constexpr float kPostOffset = 0.914f;
constexpr float kNetThickness = 0.06f;
}  // namespace

void BuildTennisCourtPhysics(Transform* court) {
    // One ground under the court, its run-off and far beyond, so that every free ball lands on
    // something wherever it flies.
    // (The court builder draws the surfaces; this is what the ball meets.)
    GameObject* ground = GameObject::Create("GroundCollider", court);
    ground->AddComponent<PlaneCollider>()->size = {120.0f, 120.0f};

    const float postX = HalfDoublesWidth + kPostOffset;
    // The net sags from post height to its centre height; one box at the mean height stands in.
    const float netHeight = (NetHeightCentre + NetHeightPost) * 0.5f;
    GameObject* net = GameObject::Create("Net", court);
    net->transform()->SetLocalPosition({0, netHeight * 0.5f, 0});
    net->AddComponent<BoxCollider>()->size = {2.0f * postX, netHeight, kNetThickness};

    for (float side : {-1.0f, 1.0f}) {
        GameObject* post = GameObject::Create(side < 0 ? "NetPostLeft" : "NetPostRight", court);
        post->transform()->SetLocalPosition({side * postX, NetHeightPost * 0.5f, 0});
        auto* c = post->AddComponent<CapsuleCollider>();
        c->radius = 0.05f;
        c->height = NetHeightPost;
    }

    // The ball on its own layer passes through the player's figure.
    Physics::IgnoreLayerCollision(PhysicsLayers::BallThroughPlayer, PhysicsLayers::Player, true);
}
