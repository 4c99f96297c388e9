#include "content/scenes/figure_preview_scene.h"

#include <memory>

#include "content/camera_rig_builder.h"
#include "content/court_builder.h"
#include "content/figures/stick_figure.h"
#include "content/figures/stick_figure_clips.h"
#include "content/meshes/mesh_builder.h"
#include "platform/animation/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"

namespace {
struct Held {
    StickFigureClips::Clip (*clip)();
    float time;
};

// A figure standing at `at`, turned by `heading`, frozen at one moment of a clip.
void HoldPose(const Vector3& at, float heading, const Held& pose) {
    GameObject* root = GameObject::Create("Figure");
    root->transform()->SetPosition(at);
    root->transform()->SetEulerAngles({0, heading, 0});
    StickFigure::Build(root);
    auto* animation = root->AddComponent<Animation>();
    animation->playAutomatically = false;
    StickFigureClips::Clip clip = pose.clip();
    AnimationState* s = animation->AddClip(clip);
    s->wrapMode = WrapMode::ClampForever;
    animation->Play(clip->name);
    s->time = pose.time;
    s->speed = 0.0f;
}
}  // namespace

void RegisterFigurePreviewScene() {
    Engine::Get().RegisterScene("FigurePreview", [] {
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.02f, 0});
        ground->AddComponent<MeshFilter>()->mesh = MeshBuilder::Plane(400, 400, 8, 8);
        ground->AddComponent<MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Material>(ShaderKind::Lit, Color::Hex(0x6E8F5A)));
        CourtBuilder::Build(nullptr);

        // Near row, backs to the camera as the player is seen: ready, the two strides of the
        // run, the serve's trophy, contact and follow-through.
        const Held nearRow[] = {{StickFigureClips::Idle, 0.5f},     {StickFigureClips::Run, 0.0f},
                                {StickFigureClips::Run, 0.16f},     {StickFigureClips::Attack01, 0.16f},
                                {StickFigureClips::Attack01, 0.3f}, {StickFigureClips::Attack01, 0.55f}};
        // Middle row: the slice's backswing, contact and finish, the volley punch, the jump and
        // the backhand.
        const Held midRow[] = {{StickFigureClips::Attack04, 0.2f},  {StickFigureClips::Attack04, 0.36f},
                               {StickFigureClips::Attack04, 0.56f}, {StickFigureClips::Attack02, 0.22f},
                               {StickFigureClips::Jump, 0.36f},     {StickFigureClips::Attack03, 0.45f}};
        // Far row, facing the camera as the opponent is seen.
        const Held farRow[] = {{StickFigureClips::PlayerStand, 0.0f},
                               {StickFigureClips::PlayerRun, 0.0f},
                               {StickFigureClips::PlayerAttackLob, 0.3f}};
        const Vector3 pivot(0, 0, -12.6f);
        for (int i = 0; i < 6; ++i) HoldPose(pivot + Vector3(-4.0f + 1.6f * i, 0, 0.5f), 0, nearRow[i]);
        for (int i = 0; i < 6; ++i) HoldPose(pivot + Vector3(-4.0f + 1.6f * i, 0, 4.0f), 0, midRow[i]);
        for (int i = 0; i < 3; ++i) HoldPose(pivot + Vector3(-2.0f + 2.0f * i, 0, 8.0f), 180, farRow[i]);

        CameraRig rig = CameraRigBuilder::Build(pivot);
        CameraRigBuilder::ApplyDaylight(rig);
        rig.camera->transform()->SetPositionAndRotation(rig.cameraOrigin->position(), rig.cameraOrigin->rotation());
    });
}
