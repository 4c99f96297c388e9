/*
 * Sets the shop panel's tint, and does nothing when no shop or panel is there by then.
 */
#include "customization/set_character_customization_panel_background.h"

#include "customization/character_customization_controller.h"
#include "platform/ui/image.h"

void SetCharacterCustomizationPanelBackground::Apply() {
    auto* shop = CharacterCustomizationController::Instance;
    if (shop && shop->BackgroundPanel) shop->BackgroundPanel->color = _color;
}
