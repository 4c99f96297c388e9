#pragma once
// Turns a slider into a colour: the slider's position picks a column of the colour bar, the
// preview image takes that colour and the part's colour is saved and announced.
#include "core/game_enums.h"
#include "platform/component.h"

class Image;
class Slider;

class ColorPicker : public Component {
public:
    Slider* _slider = nullptr;
    Image* _imageToColor = nullptr;
    CharacterCustomizationTypes _type = CharacterCustomizationTypes::Hat;

    void Start() override { ReloadSliderValue(); }
    // The slider's value-changed callback.
    void UpdateValues();
    // The slider goes to the part's saved position; the preview shows the part's saved colour.
    void ReloadSliderValue();
    void SetValue(float value);
    void SetType(CharacterCustomizationTypes newType) { _type = newType; }
    void SetImageToColor(Image* newImageToColor) { _imageToColor = newImageToColor; }
};
