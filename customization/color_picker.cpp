/*
 * Carries colour between the slider, the preview image and the registry, saving in UpdateValues
 * and loading in ReloadSliderValue.
 */
#include "customization/color_picker.h"

#include "customization/character_customization_registry.h"
#include "customization/color_bar.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/wiring.h"

void ColorPicker::UpdateValues() {
    REQUIRE_WIRED(_slider, "_slider on the colour picker");
    const float value = _slider->value();
    // 0.79 gives column 202, a very dark grey; 1.0 gives 256, which Pixel clamps.
    const int x = static_cast<int>(value * ColorBar::Width);
    const Color color = ColorBar::Pixel(x, 35);
    if (_imageToColor) _imageToColor->color = color;
    // Saved before it is announced, so a listener that reads the registry gets the new colour.
    CharacterCustomizationRegistry::SetColor(_type, color, value);
    CharacterCustomizationRegistry::OnChangeItemColorInvoke(_type);
}

void ColorPicker::ReloadSliderValue() {
    // Without the change callback: reopening a part must not save a colour it never chose.
    if (_slider) _slider->SetValueWithoutNotify(CharacterCustomizationRegistry::GetItemSliderValue(_type));
    if (_imageToColor) _imageToColor->color = CharacterCustomizationRegistry::GetItemColor(_type);
}

void ColorPicker::SetValue(float value) {
    if (_slider) _slider->SetValue(value);
}
