#include "content/scenes/player_win_match_animation_scene.h"

#include "content/camera_rig_builder.h"
#include "content/court_builder.h"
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
Transform* Solid(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh, const Color& c, const Vector3& pos) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(pos);
    go->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(ShaderKind::Lit, c));
    return go->transform();
}

// A stand-in for the player's figure: black limbs, a shirt, arms up in a V, jumping for joy.
GameObject* CheeringFigure(const Vector3& at) {
    GameObject* root = GameObject::Create("Player");
    root->transform()->SetPosition(at);
    root->transform()->SetEulerAngles({0, 180, 0});  // facing the camera
    GameObject* body = GameObject::Create("Body", root->transform());
    Transform* b = body->transform();
    auto limb = MeshBuilder::Capsule(0.045f, 0.9f);
    Solid("LegL", b, limb, Color::Black(), {-0.12f, 0.45f, 0});
    Solid("LegR", b, limb, Color::Black(), {0.12f, 0.45f, 0});
    Solid("Shirt", b, MeshBuilder::Capsule(0.15f, 0.7f), HudPalette::Lost, {0, 1.22f, 0});
    Solid("Head", b, MeshBuilder::Sphere(0.11f), Color::Black(), {0, 1.72f, 0});
    for (int side = -1; side <= 1; side += 2) {
        GameObject* shoulder = GameObject::Create(side < 0 ? "ArmL" : "ArmR", b);
        shoulder->transform()->SetLocalPosition({side * 0.17f, 1.48f, 0});
        Solid("Arm", shoulder->transform(), MeshBuilder::Capsule(0.045f, 0.72f), Color::Black(), {0, 0.34f, 0});
    }
    Solid("Racket", b->Find("ArmR"), MeshBuilder::Disc(0.14f, 16), Color::Hex(0x2B2B2B), {0, 0.86f, 0.02f});

    auto cheer = std::make_shared<AnimationClip>("Cheer");
    cheer->wrapMode = WrapMode::Loop;
    const float jump[][2] = {{0.0f, 0.0f}, {0.18f, 0.34f}, {0.36f, 0.0f}, {0.7f, 0.0f}};
    for (const auto& k : jump) cheer->AddPropertyKey("Body", "localPosition.y", k[0], k[1], CurveInterpolation::Smooth);
    const float arms[][2] = {{0.0f, 28.0f}, {0.18f, 12.0f}, {0.36f, 28.0f}, {0.7f, 34.0f}};
    for (const auto& k : arms) {
        cheer->AddEulerKey("Body/ArmL", k[0], {0, 0, k[1]}, CurveInterpolation::Smooth);
        cheer->AddEulerKey("Body/ArmR", k[0], {0, 0, -k[1]}, CurveInterpolation::Smooth);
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
