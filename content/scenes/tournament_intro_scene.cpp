/*
 * Registers the ladder scene and builds it from a camera, a main canvas and a canvas for the fade.
 * A TournamentTreeUI on the main canvas gets pointers to the stage number, the bracket, its
 * highlights, the opponent's name and the fade overlay; the builder only lays these out and leaves
 * their changing content to that component.
 */
#include "content/scenes/tournament_intro_scene.h"

#include "content/scenes/display_services.h"
#include "uikit/hud_palette.h"
#include "content/ui/tournament_bracket.h"
#include "content/ui/ui_clips.h"
#include "uikit/ui_kit.h"
#include "frontend/tournament_tree_ui.h"
#include "platform/animation/animation.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {
using namespace UiKit;

constexpr Vector2 kCentre{0.5f, 0.5f};

void BuildIntroCanvas() {
    GameObject* canvas = Canvas("Canvas");
    Transform* c = canvas->transform();
    TournamentBracket::Backdrop(c);

    // Added before its widgets exist, so its fields are filled in one by one below and are
    // complete only when the builder returns.
    auto* tree = canvas->AddComponent<TournamentTreeUI>();
    Text* title = AddText(Node("Title", c, {0.5f, 1}, {0, -48}, {900, 60}), "TOURNAMENT", 38, true, HudPalette::TextDim);
    title->outlineWidth = 0;
    Text* stage = AddText(Node("TextStageNumber", c, {0.5f, 1}, {0, -110}, {1000, 140}), "", 120, true, HudPalette::Accent);
    stage->wrap = false;
    stage->outlineWidth = 3;
    stage->shadow = true;
    tree->_textStageNumber = stage;

    TournamentBracketParts bracket = TournamentBracket::Build(c, kCentre, {0, 10}, 1.0f, true);
    tree->_treeContainerUI = bracket.root->gameObject();
    tree->_stageHighlights = bracket.highlights;

    // The name comes in with its "NEXT OPPONENT" label and underline, as one piece.
    Text* name = AddText(Node("TextOpponentName", c, {0.5f, 0}, {0, 95}, {1400, 130}), "", 104);
    name->wrap = false;
    name->outlineWidth = 3;
    name->shadow = true;
    Text* vs = AddText(Node("Label", name->transform(), {0.5f, 1}, {0, 44}, {900, 50}), "NEXT OPPONENT", 34, true, HudPalette::TextDim);
    vs->outlineWidth = 0;
    Panel(Node("Underline", name->transform(), {0.5f, 0}, {0, -8}, {160, 8}), HudPalette::Accent, 4)->raycastTarget = false;
    tree->_textOpponentName = name;

    // The black overlay has a canvas of its own, with order 100, so that it can cover the whole
    // ladder.
    GameObject* top = Canvas("FadeCanvas", 100);
    tree->_fadeToBlack = FadeOverlay(top->transform(), "FadeToBlack", Color::Black(), {UiClips::FadeBlack()}, 0.0f);
    // Inactive from the start, so the overlay hides nothing until it is switched on.
    tree->_fadeToBlack->gameObject()->SetActive(false);
}
}  // namespace

void RegisterTournamentIntroScene() {
    Engine::Get().RegisterScene("TournamentIntro", [] {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        // The camera clears to the bracket's backdrop colour, so canvas and background match.
        cam->AddComponent<Camera>()->backgroundColor = TournamentBracket::BackdropColor;
        BuildIntroCanvas();
        DisplayServices::Build();
    });
}
