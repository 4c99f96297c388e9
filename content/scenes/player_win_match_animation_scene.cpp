#include "content/scenes/player_win_match_animation_scene.h"

#include "content/camera_rig_builder.h"
#include "content/court_builder.h"
#include "content/figures/stick_figure.h"
#include "content/meshes/mesh_builder.h"
#include "content/ui/hud_icons.h"
#include "content/ui/hud_palette.h"
#include "content/ui/ui_kit.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/win_animation_controller.h"

namespace {
// The player's figure jumping for joy, both arms up, racket high.
GameObject* CheeringFigure(const Vector3& at) {
    GameObject* root = GameObject::Create("Player");
    root->transform()->SetPosition(at);
    root->transform()->SetEulerAngles({0, 180, 0});  // facing the camera
    StickFigure::Build(root);

    using namespace StickFigurePaths;
    auto cheer = std::make_shared<AnimationClip>("Cheer");
    cheer->wrapMode = WrapMode::Loop;
    const float h = StickFigure::HipHeight;
    // t, hips lift, arm raise (degrees from hanging), knee bend
    const float keys[][4] = {{0.0f, 0.0f, 150, 25}, {0.2f, 0.3f, 165, 5}, {0.4f, 0.0f, 150, 25}, {0.7f, -0.06f, 140, 35}};
    for (const auto& k : keys) {
        cheer->AddPositionKey(Hips, k[0], {0, h + k[1], 0}, CurveInterpolation::Smooth);
        cheer->AddEulerKey(RightArm, k[0], {0, 0, k[2]}, CurveInterpolation::Smooth);
        cheer->AddEulerKey(LeftArm, k[0], {0, 0, -k[2]}, CurveInterpolation::Smooth);
        cheer->AddEulerKey(LeftThigh, k[0], {-k[3], 0, 0}, CurveInterpolation::Smooth);
        cheer->AddEulerKey(RightThigh, k[0], {-k[3], 0, 0}, CurveInterpolation::Smooth);
        cheer->AddEulerKey(LeftCalf, k[0], {k[3] * 1.6f, 0, 0}, CurveInterpolation::Smooth);
        cheer->AddEulerKey(RightCalf, k[0], {k[3] * 1.6f, 0, 0}, CurveInterpolation::Smooth);
    }
    cheer->SetLength(0.7f);
    auto* anim = root->AddComponent<Animation>();
    anim->AddClip(cheer);
    anim->clip = cheer;
    return root;
}

void BuildWinCanvas() {
    using namespace UiKit;
    GameObject* canvas = Canvas("Canvas");
    Transform* c = canvas->transform();
    RectTransform* band = Node("Band", c, {0.5f, 1}, {0, -40}, {1100, 270});
    Panel(band, HudPalette::Panel, HudPalette::CornerRadius);
    RectTransform* laurel = Node("Laurel", band->transform(), {0.5f, 1}, {0, -20}, {150, 150});
    AddImage(laurel, Color::White(), &HudSprites::WonMatch)->raycastTarget = false;
    Text* won = AddText(Node("WonText", band->transform(), {0.5f, 0}, {0, 30}, {1240, 120}), "", 96);
    won->color = HudPalette::Accent;
    won->outlineWidth = 3.0f;
    won->shadow = true;
    won->wrap = false;
    Text* sub = AddText(Node("Subtitle", c, {0.5f, 0}, {0, 60}, {1200, 70}), "Next match coming up", 40, false, HudPalette::TextDim);
    sub->shadow = true;
    auto* controller = canvas->AddComponent<WinAnimationController>();
    controller->_text = won;
}
}  // namespace

void RegisterPlayerWinMatchAnimationScene() {
    Engine::Get().RegisterScene("PlayerWinMatchAnimation", [] {
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.02f, 0});
        ground->AddComponent<MeshFilter>()->mesh = MeshBuilder::Plane(400, 400, 8, 8);
        ground->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(ShaderKind::Lit, Color::Hex(0x6E8F5A)));
        CourtBuilder::Build(nullptr);
        const Vector3 spot(0, 0, -9.0f);
        CheeringFigure(spot);
        CameraRig rig = CameraRigBuilder::Build(spot);
        CameraRigBuilder::ApplyDaylight(rig);
        // Close in front of the figure, a little above its head, looking down at it.
        Transform* cam = rig.camera->transform();
        cam->SetPosition(spot + Vector3{0.0f, 2.2f, -6.4f});
        cam->LookAt(spot + Vector3{0.0f, 1.45f, 0.0f});
        BuildWinCanvas();
    });
}
