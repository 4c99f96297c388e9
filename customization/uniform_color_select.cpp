/*
 * Switches one colour picker between three uniform parts, with the shirt selected at the start.
 * Each button passes its part, icon and marker to Select, so the picker's later changes go to that
 * part.
 */
#include "customization/uniform_color_select.h"

#include "customization/character_customization_registry.h"
#include "customization/color_picker.h"
#include "platform/game_object.h"
#include "platform/ui/image.h"
#include "platform/wiring.h"

using Types = CharacterCustomizationTypes;

void UniformColorSelect::Start() {
    OnButtonShirt();
    const struct {
        Types type;
        Image* icon;
    } parts[] = {{Types::Shirt, _iconShirtColor}, {Types::Shorts, _iconShortsColor}, {Types::Shoes, _iconShoesColor}};
    // Icons of parts with no saved colour are skipped here, but selecting a part still paints its
    // icon through ReloadSliderValue.
    for (const auto& p : parts)
        if (p.icon && CharacterCustomizationRegistry::GetIsColorSet(p.type))
            p.icon->color = CharacterCustomizationRegistry::GetItemColor(p.type);
}

void UniformColorSelect::OnButtonShirt() { Select(Types::Shirt, _iconShirtColor, _iconShirtSelectedStuff); }

void UniformColorSelect::OnButtonShorts() { Select(Types::Shorts, _iconShortsColor, _iconShortsSelectedStuff); }

void UniformColorSelect::OnButtonShoes() { Select(Types::Shoes, _iconShoesColor, _iconShoesSelectedStuff); }

void UniformColorSelect::Select(Types type, Image* preview, GameObject* marker) {
    for (GameObject* m : {_iconShirtSelectedStuff, _iconShortsSelectedStuff, _iconShoesSelectedStuff})
        if (m) m->SetActive(false);
    if (marker) marker->SetActive(true);
    REQUIRE_WIRED(_colorPicker, "_colorPicker on the uniform colour select");
    // Image and type must be set before the reload, which reads both; otherwise the previous
    // part's icon and slider position would be used.
    _colorPicker->SetImageToColor(preview);
    _colorPicker->SetType(type);
    _colorPicker->ReloadSliderValue();
}
