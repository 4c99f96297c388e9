#include "content/scenes/game_tennis_scene.h"

#include "content/ball/tennis_ball_objects.h"
#include "content/camera_rig_builder.h"
#include "content/court_builder.h"
#include "content/court_layout.h"
#include "content/scenery/surroundings_builder.h"
#include "content/figures/figures.h"
#include "content/meshes/mesh_builder.h"
#include "content/scenes/display_services.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "content/scenes/match_hud.h"
#include "content/scenes/tennis_court_physics.h"
#include "content/sounds/match_sounds_builder.h"
#include "match/match_flow.h"
#include "core/point_endings.h"
#include "core/tennis_court_visuals.h"
#include "platform/game_object.h"
#include "players/arrow_bleep.h"
#include "players/autoplay_bot.h"
#include "players/ball_camera_framing.h"
#include "services/sounds_controller.h"

namespace {
using namespace CourtLayout;

Transform* Point(const char* name, Transform* parent, Vector3 at) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform()->SetLocalPosition(at);
    return o->transform();
}

TennisCourtVisuals* BuildCourt() {
    GameObject* court = GameObject::Create("TennisCourt");
    auto* v = court->AddComponent<TennisCourtVisuals>();
    Transform* t = court->transform();
    v->FieldCenter = Point("FieldCenter", t, {0, 0, 0});
    v->CourtTopLeft = Point("CourtTopLeft", t, {-HalfSinglesWidth, 0, HalfLength});
    v->CourtBottomRight = Point("CourtBottomRight", t, {HalfSinglesWidth, 0, -HalfLength});
    v->PointTopLeft = Point("PointTopLeft", t, {-(HalfDoublesWidth + RunOffSide), 0, HalfLength + RunOffBack});
    v->PointTopRight = Point("PointTopRight", t, {HalfDoublesWidth + RunOffSide, 0, HalfLength + RunOffBack});
    v->ShadowPosY = Point("ShadowPosY", t, {0, 0.01f, 0});
    // Side A is the deuce court: the player stands right of centre, the opponent diagonally
    // across on his own right, which is our left.
    v->OpponentServePosA = Point("OpponentServePosA", t, {-1.5f, 0, HalfLength + 0.5f});
    v->OpponentServePosB = Point("OpponentServePosB", t, {1.5f, 0, HalfLength + 0.5f});
    // The two aim points only set a stroke's heading (its length is the shot's own), so they lie
    // deep: the opponent's returns aim 4 m behind the player's baseline and the player's at the
    // far end of the play area. Aimed that far, the x spread of an aim reaches the bounce narrowed
    // and the ball keeps nearer its line, so rallies last; and the opponent's "too close" shift,
    // which at the top difficulty throws balls wide of the court, is left for a player who stands
    // well back. The README's balance table was measured with these.
    v->OpponentNormalServeCenter = Point("OpponentNormalServeCenter", t, {0, 0, -HalfLength - 4.1f});
    v->PlayerServeCenter = Point("PlayerServeCenter", t, {0, 0, HalfLength + RunOffBack});
    v->TrainingMachinePos = Point("TrainingMachinePos", t, {0, 0, HalfLength + 1.0f});
    return v;
}

Transform* BuildCameraRig(MatchFlow* gm, const Vector3& playerStart) {
    CameraRig rig = CameraRigBuilder::Build(playerStart);
    CameraRigBuilder::ApplyDaylight(rig);
    gm->cameraOrigin = rig.cameraOrigin;
    gm->cameraStart = rig.cameraStart;
    gm->mainCamera = rig.camera->transform();
    // A lob's top stays in the frame; added after the rig, so it tilts the pose the flow sets.
    rig.camera->gameObject()->AddComponent<BallCameraFraming>();
    return rig.pivot;
}

// Where the player serves from: an optic-yellow ring on the ground, shown while he serves there.
GameObject* BuildServeMarker(const char* name, const Vector3& at) {
    static std::shared_ptr<Mesh> ring = MeshBuilder::Ring(0.42f, 0.5f, 28);
    static std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>(ShaderKind::Unlit, Color(1.0f, 0.82f, 0.25f, 0.8f));
        m->blend = BlendMode::Alpha;
        return m;
    }();
    GameObject* marker = GameObject::Create(name);
    marker->transform()->SetPosition(at);
    GameObject* look = GameObject::Create("Ring", marker->transform());
    look->transform()->SetLocalPosition({0, 0.01f, 0});
    look->AddComponent<MeshFilter>()->mesh = ring;
    look->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return marker;
}
// Where the opponent is about to serve from: an optic-yellow arrow over its head, pointing
// down. The opponent moves the root to itself and blinks the arrow as each serve begins.
void BuildArrowBleep() {
    static std::shared_ptr<Mesh> cone = MeshBuilder::Cone(0.34f, 0.7f, 10, true);
    static std::shared_ptr<Material> material = std::make_shared<Material>(ShaderKind::Unlit, Color(1.0f, 0.82f, 0.25f, 1));
    GameObject* root = GameObject::Create("ArrowBleep");
    GameObject* arrow = GameObject::Create("Arrow", root->transform());
    arrow->transform()->SetLocalPosition({0, 3.1f, 0});
    arrow->transform()->SetLocalEulerAngles({180, 0, 0});
    arrow->AddComponent<MeshFilter>()->mesh = cone;
    arrow->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    root->AddComponent<ArrowBleep>()->_arrow = arrow;
}
}  // namespace

void BuildGameTennisScene() {
    TennisCourtVisuals* court = BuildCourt();
    Transform* courtT = court->transform();
    CourtBuilder::BuildGround();
    CourtParts parts = CourtBuilder::Build(courtT);

    BuildPlayerSceneObjects();

    GameObject* gmObj = GameObject::Create("GameManager");
    gmObj->AddComponent<PointEndings>();  // before the flow: its records are there for the flow's set-up
    auto* gm = gmObj->AddComponent<MatchFlow>();
    gm->_servePosA = BuildServeMarker("ServePosA", {1.5f, 0, -HalfLength - 0.5f});
    gm->_servePosB = BuildServeMarker("ServePosB", {-1.5f, 0, -HalfLength - 0.5f});
    // Serves go diagonally into the service box across the net.
    gm->PlayerServeTargetA = Point("PlayerServeTargetA", courtT, {-2.0f, 0, ServiceLine - 1.8f});
    gm->PlayerServeTargetB = Point("PlayerServeTargetB", courtT, {2.0f, 0, ServiceLine - 1.8f});
    gm->OpponentServeTargetA = Point("OpponentServeTargetA", courtT, {-2.0f, 0, -(ServiceLine - 1.8f)});
    gm->OpponentServeTargetB = Point("OpponentServeTargetB", courtT, {2.0f, 0, -(ServiceLine - 1.8f)});
    gm->TargetCube = Point("TargetCube", courtT, {0, 0, -HalfLength + 3.0f});
    gm->physicsBallTemplate = BuildPhysicsBall;
    gm->physicsShadowTemplate = BuildPhysicsShadow;

    BuildTennisCourtPhysics(courtT);
    BuildTennisBall(courtT)->transform()->SetLocalPosition({0, 1, 0});
    BuildTennisBallServeContainer();

    BuildArrowBleep();
    // Beside and above the first server's left shoulder, where the bird keeps to at the serve.
    Point("PetSpawnPoint", nullptr, {0.4f, 1.9f, -HalfLength - 0.2f});
    Transform* pivot = BuildCameraRig(gm, gm->_servePosA->transform()->position());
    SurroundingsBuilder::Build(parts, pivot);
    BuildMatchHud(gm);
    MatchSoundsBuilder::Build(GameObject::Create("SoundsController")->AddComponent<SoundsController>());
    if (AutoplayBot::Enabled) GameObject::Create("Autoplay")->AddComponent<AutoplayBot>();
    DisplayServices::Build();
}
