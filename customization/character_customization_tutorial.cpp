/*
 * Leads a new player through buying hat 1. Start puts the hats and gold into a known state, then
 * Update runs FadeIn through _action until the interface is opaque; from there the two click
 * handlers move the walk on. Each step hides all four overlays before showing its own, so one is
 * up at a time. The finished flag is written only in the buying step, so a walk left earlier
 * begins again at the next Start.
 */
#include "customization/character_customization_tutorial.h"

#include <algorithm>

#include "core/game_model.h"
#include "customization/character_customization_button.h"
#include "customization/character_customization_controller.h"
#include "customization/character_customization_registry.h"
#include "platform/game_object.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/ui/canvas_group.h"

using Registry = CharacterCustomizationRegistry;
using Types = CharacterCustomizationTypes;

namespace {
void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void CharacterCustomizationTutorial::Start() {
    if (GameModel::ShopTutorialFinished()) {
        HideOverlays();
        _action = nullptr;
        return;
    }
    // Hat 1 must be unowned and unworn, or the browser would not offer it for sale in the buying
    // step.
    Registry::SetItemNotPurchased(Types::Hat, 1);
    Registry::SetActiveItemIndex(Types::Hat, 0);
    if (_customizationHelmet) {
        // From index 0, a single step forward lands on hat 1, the hat whose price is checked
        // below.
        _customizationHelmet->SetIndex(0);
        _customizationHelmet->RefreshButtonVisuals();
    }
    Invoke(&CharacterCustomizationTutorial::Redress, 0.01f);
    Show(_buttonBack, false);
    Show(_buttonFight, false);
    const float price = Registry::GetItemInfo(Types::Hat, 1).Price;
    if (const float gold = GameModel::Gold(); price > gold) {
        // Gold ends at the price plus a random extra: with price 50, gold 20 and a random value of
        // 0.5, 35 is added, leaving 55.
        GameModel::AddGold(price + Random::value() * 10.0f - gold);
        if (auto* shop = CharacterCustomizationController::Instance) shop->RefreshGold();
    }
    if (_customizationCanvasGroup) _customizationCanvasGroup->alpha = 0.0f;
    HideOverlays();
    Show(_tutorialOverlayBlockInteraction, true);
    _action = &CharacterCustomizationTutorial::FadeIn;
}

void CharacterCustomizationTutorial::FadeIn() {
    if (Time::timeSinceLevelLoad <= FadeInDelay) return;
    float alpha = 1.0f;
    if (_customizationCanvasGroup) {
        // At 0.5 per second the fade takes about two seconds after the delay. The cap makes
        // opacity reach exactly 1, which ends the step; without a canvas group it ends as soon as
        // the delay is over.
        _customizationCanvasGroup->alpha = std::min(1.0f, _customizationCanvasGroup->alpha + FadeInSpeed * Time::deltaTime);
        alpha = _customizationCanvasGroup->alpha;
    }
    if (alpha < 1.0f) return;
    HideOverlays();
    Show(_tutorialOverlaySelectHelmet, true);
    // Stops Update's calls; clicks drive the rest.
    _action = nullptr;
}

void CharacterCustomizationTutorial::OnClickSelectNextHelmet() {
    HideOverlays();
    if (_customizationHelmet) _customizationHelmet->OnButtonNext();
    Show(_tutorialOverlayBuyHelmet, true);
}

void CharacterCustomizationTutorial::OnClickBuyHelmet() {
    HideOverlays();
    if (_customizationHelmet) _customizationHelmet->OnButtonBuy();
    Show(_tutorialOverlayFight, true);
    // Only the way to the match comes back; the back button stays hidden here.
    Show(_buttonFight, true);
    GameModel::SetShopTutorialFinished(true);
}

void CharacterCustomizationTutorial::Redress() {
    if (auto* shop = CharacterCustomizationController::Instance) shop->RedressFigure();
}

void CharacterCustomizationTutorial::HideOverlays() {
    for (GameObject* o : {_tutorialOverlayBlockInteraction, _tutorialOverlaySelectHelmet, _tutorialOverlayBuyHelmet,
                          _tutorialOverlayFight})
        Show(o, false);
}
