/*
 * Builds the three closing scenes shown after a tournament win and registers them under their
 * names. Each builder lays out its own picture and text, then ends in a shared helper that adds
 * the fade, the name of the scene to follow and the display services. Those names form a chain:
 * Outro0, Outro1, Outro2, then MainMenu.
 */
#include "content/scenes/outro_scenes.h"

#include <string>

#include "content/scenes/celebration_set.h"
#include "content/scenes/display_services.h"
#include "uikit/hud_icons.h"
#include "uikit/hud_palette.h"
#include "content/ui/tournament_bracket.h"
#include "uikit/ui_kit.h"
#include "core/game_model.h"
#include "customization/character_customization_visuals.h"
#include "frontend/outro2.h"
#include "frontend/outro_scene.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {
// nextScene is handed on as plain text, so a renamed scene must be changed both here in the
// callers and where it is registered.
OutroScene* Outro(const char* nextScene) {
    auto* outro = GameObject::Create("Outro")->AddComponent<OutroScene>();
    outro->_fade = CelebrationSet::SlowFadeToBlack();
    outro->_nextSceneName = nextScene;
    DisplayServices::Build();
    return outro;
}

void BuildOutro0() {
    const Vector3 spot(0, 0, -9.0f);
    // The last argument comes to (0, 1.35, -9) and moves along when spot is edited; the middle one
    // is a literal that does not.
    CelebrationSet::BuildStage(spot, {0.0f, 1.95f, -2.7f}, spot + Vector3{0.0f, 1.35f, 0.0f});
    CelebrationSet::Trophy(spot, true);
    CelebrationSet::HeadlineCanvas(nullptr, "CHAMPION", "Four matches, four wins");
    Outro("Outro1");
}

void BuildOutro1() {
    using namespace UiKit;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->backgroundColor = TournamentBracket::BackdropColor;
    GameObject* canvas = Canvas("Canvas");
    Transform* c = canvas->transform();
    TournamentBracket::Backdrop(c);
    Text* title = AddText(Node("Title", c, {0.5f, 1}, {0, -90}, {1400, 140}), "EVERY STAGE WON", 104, true, HudPalette::Accent);
    title->wrap = false;
    title->outlineWidth = 3;
    title->shadow = true;
    // All four highlights stay on: the whole way to the trophy is lit.
    TournamentBracket::Build(c, {0.5f, 0.5f}, {0, -10}, 1.0f, true);
    Text* sub = AddText(Node("Subtitle", c, {0.5f, 0}, {0, 110}, {1400, 80}), "The cup is yours", 48, false, HudPalette::TextDim);
    sub->outlineWidth = 0;
    Outro("Outro2");
}

void BuildOutro2() {
    const Vector3 spot(0, 0, -9.0f);
    CelebrationSet::BuildStage(spot, {0.0f, 2.4f, -7.6f}, spot + Vector3{0.0f, 1.2f, 0.0f});
    GameObject* figure = CelebrationSet::CheeringFigure(spot);
    auto* visuals = figure->AddComponent<CharacterCustomizationVisuals>();
    // The visuals component is added first because Outro2 is given a pointer to it, on the same
    // figure.
    figure->AddComponent<Outro2>()->_visuals = visuals;
    // The player's name is joined in once, while the scene is being built.
    CelebrationSet::HeadlineCanvas(nullptr, "THANKS FOR PLAYING", "See you at the next tournament, " + GameModel::PlayerName());
    Outro("MainMenu");
}
}  // namespace

void RegisterOutroScenes() {
    Engine& e = Engine::Get();
    e.RegisterScene("Outro0", BuildOutro0);
    e.RegisterScene("Outro1", BuildOutro1);
    e.RegisterScene("Outro2", BuildOutro2);
}
