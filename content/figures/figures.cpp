#include "content/figures/figures.h"

#include <memory>
#include <vector>

#include "content/effects/hit_effect_resources.h"
#include "content/figures/ball_machine_builder.h"
#include "content/figures/bird_builder.h"
#include "content/figures/bird_clips.h"
#include "content/figures/customization_item_models.h"
#include "content/figures/stick_figure.h"
#include "content/figures/stick_figure_clips.h"
#include "customization/character_customization_item_color.h"
#include "customization/character_customization_visuals.h"
#include "content/meshes/mesh_builder.h"
#include "platform/animation/animation.h"
#include "platform/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources.h"
#include "uikit/hud_palette.h"
#include "players/companion_bird.h"
#include "players/player_figure.h"
#include "players/figure_settings.h"
#include "players/racket_ribbon.h"
#include "players/stand_mark.h"
#include "players/target_reticle.h"
#include "players/tennis_opponent_ai.h"
#include "players/tennis_training_machine.h"
#include "players/ribbon_trail.h"

namespace {
// The player's figure is on its own physics layer, so the ball can be let through it.
constexpr int kPlayerLayer = 8;

CharacterCustomizationVisuals* AddVisuals(GameObject* root, const StickFigureRig& rig) {
    GameObject* visualsObj = GameObject::Create("Visuals", root->transform());
    auto* visuals = visualsObj->AddComponent<CharacterCustomizationVisuals>();
    visuals->BallHandTransform = rig.ballHand;
    visuals->BallHitPoint = rig.effectPoint;
    return visuals;
}

// The game reads a figure's hands (the ball is held in the left, the racket meets it in the
// right) and so the spine and arms they hang from; the head and the legs only show.
void LeaveLimbsUndrawn(GameObject* root, Animation* animation) {
    std::vector<Transform*> limbs;
    for (const char* bone : {"b_Head", "b_LeftThigh", "b_RightThigh"})
        if (Transform* t = root->transform()->FindDeep(bone)) limbs.push_back(t);
    animation->SetShownOnly(std::move(limbs));
}

GameObject* BuildPlayer() {
    GameObject* root = GameObject::Create("Player");
    root->tag = "Player";
    root->layer = kPlayerLayer;
    StickFigureRig rig = StickFigure::Build(root);

    auto* animation = root->AddComponent<Animation>();
    animation->playAutomatically = false;
    LeaveLimbsUndrawn(root, animation);
    // A capsule the figure's height standing on the root; the box around it is a trigger.
    auto* controller = root->AddComponent<CharacterController>();
    controller->radius = 0.3f;
    controller->height = 1.8f;
    controller->center = {0, 0.9f, 0};
    auto* box = root->AddComponent<BoxCollider>();
    box->size = {0.8f, 1.8f, 0.8f};
    box->center = {0, 0.9f, 0};

    auto* player = root->AddComponent<PlayerFigure>();
    player->BallHitPoint = rig.ballHitPoint;
    player->BallHitPointBackhand = rig.ballHitPointBackhand;
    player->RacketHead = rig.racketHead;
    player->BallHitArea = rig.ballHitArea;
    player->Visuals = AddVisuals(root, rig);
    return root;
}

GameObject* BuildOpponent() {
    GameObject* root = GameObject::Create("Opponent");
    StickFigureRig rig = StickFigure::Build(root);
    auto* animation = root->AddComponent<Animation>();
    animation->playAutomatically = false;
    LeaveLimbsUndrawn(root, animation);
    animation->AddClip(StickFigureClips::PlayerStand())->wrapMode = WrapMode::Loop;
    animation->AddClip(StickFigureClips::PlayerRun())->wrapMode = WrapMode::Loop;
    animation->AddClip(StickFigureClips::PlayerAttackLob())->wrapMode = WrapMode::Once;
    auto* ai = root->AddComponent<TennisOpponentAI>();
    ai->Visuals = AddVisuals(root, rig);
    ai->RacketHead = rig.racketHead;
    // Dressed and painted from the opponent's record, not the player's saved outfit.
    ai->Visuals->_isPlayer = false;
    std::vector<CharacterCustomizationItemColor*> pieces;
    root->GetComponentsInChildren(pieces, true);
    for (auto* piece : pieces) piece->SetIsPlayer(false);
    ai->_animation = animation;
    ai->_attackContactTime = StickFigureClips::kAttack01Contact;  // its stroke is the overhead swing
    return root;
}

GameObject* BuildTrainingMachine() {
    GameObject* root = GameObject::Create("TrainingMachine");
    root->AddComponent<TennisTrainingMachine>();
    BallMachineBuilder::Build(root->transform());
    return root;
}

// The companion bird: its look, an animation player for its clips, a box around it (made a
// trigger by CompanionBird, so it never gets in the ball's way) and CompanionBird last, which sets it up.
GameObject* BuildPet() {
    GameObject* root = GameObject::Create("Pet");
    BirdBuilder::Build(root->transform());
    auto* animation = root->AddComponent<Animation>();
    animation->playAutomatically = false;
    // Its flaps only show: the box that stands for it sits on the root, which no clip moves.
    animation->SetShownOnly({root->transform()->Find(BirdPaths::Body)});
    auto* box = root->AddComponent<BoxCollider>();
    box->size = {0.4f, 0.15f, 0.27f};
    root->AddComponent<CompanionBird>();
    return root;
}

// The racket's swing trail: the driver on the object, the ribbon on its child "Trail". The band
// runs from the tip of the racket head back toward the throat (the pivot's up points along the
// racket to the hand), white fading to clear, drawn from both sides over the court.
GameObject* BuildRacketRibbon() {
    GameObject* root = GameObject::Create("WeaponSingleSword");
    root->tag = "PlayerWeapon";
    root->AddComponent<RacketRibbon>();
    GameObject* trail = GameObject::Create("Trail", root->transform());
    trail->transform()->SetLocalPosition({0, -0.56f, 0});
    trail->AddComponent<MeshFilter>()->mesh = std::make_shared<Mesh>();
    Material look(ShaderKind::Unlit, Color::White());
    look.name = "RacketTrail";
    look.blend = BlendMode::Alpha;
    look.depthWrite = false;
    look.doubleSided = true;
    look.SetColor("_TintColor", Color::White());
    trail->AddComponent<MeshRenderer>()->SetMaterial(look);
    auto* ribbon = trail->AddComponent<RibbonTrail>();
    ribbon->height = 0.26f;
    ribbon->startColor = Color(1, 1, 1, 0.75f);
    ribbon->endColor = Color(1, 1, 1, 0);
    return root;
}
}  // namespace

void RegisterFigureResources() {
    Resources::Register("Player", BuildPlayer);
    Resources::Register("TennisGame/Opponent", BuildOpponent);
    Resources::Register("TennisGame/TrainingMachine", BuildTrainingMachine);
    Resources::Register("WeaponSingleSword", BuildRacketRibbon);
    Resources::Register("Pet", BuildPet);
    RegisterHitEffectResources();
    CustomizationItemModels::Register();
}

namespace {
// A flat picture lying on the court a little above it, drawn over the court in blended colour.
Renderer* AddGroundPicture(Transform* parent, const char* name, std::shared_ptr<Mesh> mesh, Color color, float height) {
    GameObject* obj = GameObject::Create(name, parent);
    obj->transform()->SetLocalPosition({0, height, 0});
    obj->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    auto* renderer = obj->AddComponent<MeshRenderer>();
    Material look(ShaderKind::Unlit, color);
    look.blend = BlendMode::Alpha;
    look.depthWrite = false;
    look.doubleSided = true;
    renderer->SetMaterial(look);
    return renderer;
}
}  // namespace

void BuildPlayerSceneObjects() {
    GameObject* settingsObj = GameObject::Create("FigureSettings");
    auto* setting = settingsObj->AddComponent<FigureSettings>();
    setting->playerIdle01 = StickFigureClips::Idle();
    setting->playerRun01 = StickFigureClips::Run();
    setting->playerJump = StickFigureClips::Jump();
    setting->playerAttack01 = StickFigureClips::Attack01();
    setting->playerAttack02 = StickFigureClips::Attack02();
    setting->playerAttack03 = StickFigureClips::Attack03();
    setting->playerAttack04 = StickFigureClips::Attack04();
    setting->playerAttack01Contact = StickFigureClips::kAttack01Contact;
    setting->playerAttack02Contact = StickFigureClips::kAttack02Contact;
    setting->playerAttack03Contact = StickFigureClips::kAttack03Contact;
    setting->playerAttack04Contact = StickFigureClips::kAttack04Contact;
    setting->playerAttack01WindUp = StickFigureClips::kAttack01WindUp;
    setting->playerAttack02WindUp = StickFigureClips::kAttack02WindUp;
    setting->playerAttack03WindUp = StickFigureClips::kAttack03WindUp;
    setting->playerAttack04WindUp = StickFigureClips::kAttack04WindUp;
    setting->petStand01 = BirdClips::Stand();
    setting->petAttack01 = BirdClips::Attack();

    // A ring on the ground around the figure's feet, drawn over the court.
    GameObject* reticleObj = GameObject::Create("TargetReticle");
    auto* reticle = reticleObj->AddComponent<TargetReticle>();
    reticle->_renderers.push_back(
        AddGroundPicture(reticleObj->transform(), "Ring", MeshBuilder::Ring(0.5f, 0.62f, 32), Color(1, 1, 1, 0.85f), 0.02f));

    // Where to stand: an accent ring edged in dark blue around a dot, readable on every court.
    GameObject* markObj = GameObject::Create("StandMark");
    auto* mark = markObj->AddComponent<StandMark>();
    GameObject* picture = GameObject::Create("Picture", markObj->transform());
    const Color accent = HudPalette::Accent;
    AddGroundPicture(picture->transform(), "Edge", MeshBuilder::Ring(0.26f, 0.42f, 32), [] { Color c = Color::Hex(0x1B2F6B); c.a = 0.8f; return c; }(), 0.025f);
    AddGroundPicture(picture->transform(), "Band", MeshBuilder::Ring(0.3f, 0.38f, 32), Color(accent.r, accent.g, accent.b, 0.95f), 0.03f);
    AddGroundPicture(picture->transform(), "Dot", MeshBuilder::Disc(0.09f, 16), Color(accent.r, accent.g, accent.b, 0.95f), 0.03f);
    mark->_picture = picture;
}
