/*
 * Builds the pieces of a celebration as separate functions, each creating its own objects and
 * taking nothing from the others, so a scene can call those it needs in the order it likes.
 * Movement comes from clips built in code or taken from UiClips and set as the default clip of an
 * Animation component; a clip's paths start at the object that holds that component. Functions
 * whose result must be driven later return it: a figure, the trophy, the headline's text or the
 * hidden fade. The trophy's two materials are the only state kept between calls.
 */
#include "content/scenes/celebration_set.h"

#include <memory>

#include "content/camera_rig_builder.h"
#include "content/court_builder.h"
#include "content/figures/stick_figure.h"
#include "content/meshes/mesh_builder.h"
#include "uikit/hud_icons.h"
#include "uikit/hud_palette.h"
#include "content/ui/ui_clips.h"
#include "uikit/ui_kit.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animation_state.h"
#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {
// Position and angles are local to the parent. The mesh is moved into its filter, while the
// material is shared, so changing it later recolours each solid that uses it.
GameObject* Solid(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh, const std::shared_ptr<Material>& material,
                  const Vector3& localPosition, const Vector3& localEuler = {0, 0, 0}) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform()->SetLocalPosition(localPosition);
    o->transform()->SetLocalEulerAngles(localEuler);
    o->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    o->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return o;
}
}  // namespace

void CelebrationSet::BuildStage(const Vector3& spot, const Vector3& cameraOffset, const Vector3& lookAt) {
    GameObject* ground = GameObject::Create("Ground");
    // Slightly below zero, so that the ground does not lie in one plane with surfaces drawn at
    // height 0, which would flicker.
    ground->transform()->SetPosition({0, -0.02f, 0});
    ground->AddComponent<MeshFilter>()->mesh = MeshBuilder::Plane(400, 400, 8, 8);
    ground->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(ShaderKind::Lit, Color::Hex(0x6E8F5A)));
    CourtBuilder::Build(nullptr);
    CameraRig rig = CameraRigBuilder::Build(spot);
    CameraRigBuilder::ApplyDaylight(rig);
    Transform* cam = rig.camera->transform();
    // Set after the rig is built, so this pose replaces the builder's. The position comes before
    // LookAt, because the direction is worked out from where the camera stands.
    cam->SetPosition(spot + cameraOffset);
    cam->LookAt(lookAt);
}

GameObject* CelebrationSet::CheeringFigure(const Vector3& at) {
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
    // One row of the table poses the whole body. At 0.2 s the hips are at h + 0.3, the arms at 165
    // and -165 degrees, the thighs at -5 and the calves at 8: the stretched top of the jump.
    // Position keys replace the hips' local position, so the standing height h has to be added to
    // each lift.
    for (const auto& k : keys) {
        cheer->AddPositionKey(Hips, k[0], {0, h + k[1], 0}, CurveInterpolation::Smooth);
        cheer->AddEulerKey(RightArm, k[0], {0, 0, k[2]}, CurveInterpolation::Smooth);
        cheer->AddEulerKey(LeftArm, k[0], {0, 0, -k[2]}, CurveInterpolation::Smooth);
        cheer->AddEulerKey(LeftThigh, k[0], {-k[3], 0, 0}, CurveInterpolation::Smooth);
        cheer->AddEulerKey(RightThigh, k[0], {-k[3], 0, 0}, CurveInterpolation::Smooth);
        // The knee bends against the thigh and 1.6 times as far: 25 degrees at the thigh gives 40
        // here, and 35 gives 56.
        cheer->AddEulerKey(LeftCalf, k[0], {k[3] * 1.6f, 0, 0}, CurveInterpolation::Smooth);
        cheer->AddEulerKey(RightCalf, k[0], {k[3] * 1.6f, 0, 0}, CurveInterpolation::Smooth);
    }
    cheer->SetLength(0.7f);
    auto* anim = root->AddComponent<Animation>();
    anim->AddClip(cheer);
    anim->clip = cheer;
    return root;
}

GameObject* CelebrationSet::Trophy(const Vector3& at, bool spin) {
    // Created on the first call and shared by each trophy built afterwards, so recolouring one
    // recolours them all.
    static const auto gold = std::make_shared<Material>(ShaderKind::Lit, Color::Hex(0xE8B83A));
    static const auto plinthWhite = std::make_shared<Material>(ShaderKind::Lit, Color::Hex(0xF2F2EE));
    GameObject* root = GameObject::Create("Trophy");
    root->transform()->SetPosition(at);
    Transform* r = root->transform();
    // Boxes are centred on their position, so a plinth 1.0 tall sits at 0.5 to rest on the ground.
    // Its top is at 1.0, where the cup's own origin is placed; the heights below are measured from
    // there.
    Solid("Plinth", r, MeshBuilder::Box({0.7f, 1.0f, 0.7f}), plinthWhite, {0, 0.5f, 0});
    GameObject* cup = GameObject::Create("Cup", r);
    cup->transform()->SetLocalPosition({0, 1.0f, 0});
    Transform* c = cup->transform();
    Solid("Base", c, MeshBuilder::Box({0.34f, 0.1f, 0.34f}), gold, {0, 0.05f, 0});
    Solid("Stem", c, MeshBuilder::Cylinder(0.04f, 0.22f), gold, {0, 0.21f, 0});
    Solid("Knot", c, MeshBuilder::Sphere(0.07f), gold, {0, 0.3f, 0});
    Solid("Bowl", c, MeshBuilder::Sphere(0.17f), gold, {0, 0.5f, 0});
    Solid("Rim", c, MeshBuilder::Cylinder(0.18f, 0.12f), gold, {0, 0.6f, 0});
    // The handles stand on edge either side of the bowl.
    Solid("HandleL", c, MeshBuilder::Ring(0.07f, 0.11f), gold, {-0.2f, 0.52f, 0}, {0, 0, 90});
    Solid("HandleR", c, MeshBuilder::Ring(0.07f, 0.11f), gold, {0.2f, 0.52f, 0}, {0, 0, 90});
    // The clip sits on the root but names only the child "Cup", so the plinth stays still.
    // Renaming the cup would stop the turn.
    if (spin) {
        auto turn = std::make_shared<AnimationClip>("Turn");
        turn->wrapMode = WrapMode::Loop;
        // Keys at 0, 2, 4, 6 and 8 seconds hold 0, 90, 180, 270 and 360 degrees. The last equals
        // the first, so the loop has no seam, and linear steps keep the speed even.
        for (int k = 0; k <= 4; ++k) turn->AddEulerKey("Cup", k * 2.0f, {0, 90.0f * k, 0}, CurveInterpolation::Linear);
        turn->SetLength(8.0f);
        auto* anim = root->AddComponent<Animation>();
        anim->AddClip(turn);
        anim->clip = turn;
    }
    return root;
}

// The icon may be null, which changes the band's size and the headline's height in it. The canvas
// is handed out only when the caller passes somewhere to put it.
Text* CelebrationSet::HeadlineCanvas(const Sprite* icon, const std::string& headline, const std::string& subtitle,
                                     Transform** canvasOut) {
    using namespace UiKit;
    GameObject* canvas = Canvas("Canvas");
    Transform* c = canvas->transform();
    // Without an icon the band is a single, wider line.
    RectTransform* band = Node("Band", c, {0.5f, 1}, {0, -40}, icon ? Vector2{1100, 270} : Vector2{1400, 170});
    Panel(band, HudPalette::Panel, HudPalette::CornerRadius);
    if (icon) {
        RectTransform* laurel = Node("Icon", band->transform(), {0.5f, 1}, {0, -20}, {150, 150});
        AddImage(laurel, Color::White(), icon)->raycastTarget = false;
    }
    Text* head = AddText(Node("WonText", band->transform(), {0.5f, 0}, {0, icon ? 30.0f : 25.0f}, {1340, 120}), headline, 96);
    head->color = HudPalette::Accent;
    head->outlineWidth = 3.0f;
    head->shadow = true;
    // A long headline stays on one line instead of breaking over the icon or out of the band's
    // height.
    head->wrap = false;
    Text* sub = AddText(Node("Subtitle", c, {0.5f, 0}, {0, 60}, {1200, 70}), subtitle, 40, false, HudPalette::TextDim);
    sub->shadow = true;
    if (canvasOut) *canvasOut = c;
    return head;
}

// Returns the overlay, not its canvas: activating that object is what starts the fade, since its
// clip plays automatically. At a quarter of the speed the one-second clip takes 1 / 0.25 = 4
// seconds.
GameObject* CelebrationSet::SlowFadeToBlack() {
    GameObject* top = UiKit::Canvas("FadeCanvas", 100);
    Animation* fade = UiKit::FadeOverlay(top->transform(), "Fade", Color::Black(), {UiClips::FadeBlack()}, 0.0f);
    // The one-second fade, slowed so the picture sinks into black just before the scene ends.
    if (AnimationState* s = fade->GetState("FadeBlack")) s->speed = 0.25f;
    fade->clip = UiClips::FadeBlack();
    fade->playAutomatically = true;
    // Hidden last, once the clip and its speed are set, so that nothing darkens until the caller
    // shows it.
    fade->gameObject()->SetActive(false);
    return fade->gameObject();
}
