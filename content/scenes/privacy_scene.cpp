/*
 * Registers the launch scene and builds it in two layers: a plain backdrop with the game's title,
 * and the privacy canvas with its own logic.
 */
#include "content/scenes/privacy_scene.h"

#include "content/scenes/display_services.h"
#include "content/ui/privacy_ui_builder.h"
#include "uikit/ui_kit.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {
// A quiet backdrop in the menu's colours, so the forward to the menu does not flash.
void BuildPrivacyScene() {
    using namespace UiKit;
    GameObject* canvas = UiKit::Canvas("Canvas");
    Transform* c = canvas->transform();
    // Neither backdrop image takes pointers, so presses are left to the privacy canvas.
    AddImage(Fill("Backdrop", c), {0.05f, 0.09f, 0.14f, 1})->raycastTarget = false;
    AddImage(Fill("Court", c, 0, 0, 0, 700), {0.16f, 0.42f, 0.3f, 1})->raycastTarget = false;
    Text* title = AddText(Node("TitleText", c, {0.5f, 1}, {0, -20}, {1200, 120}), "COURTSIDE", 96);
    title->GetComponent<RectTransform>()->pivot = {0.5f, 1};
    // True adds the start policy card, which the builder leaves out otherwise.
    PrivacyUiBuilder::Build(true);
    DisplayServices::Build();
}
}  // namespace

void RegisterPrivacyScene() { Engine::Get().RegisterScene("Privacy", BuildPrivacyScene); }
