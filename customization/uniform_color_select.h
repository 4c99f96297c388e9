#pragma once
// Points the one shared colour picker at the shirt, the shorts or the shoes, and marks which.
#include "core/game_enums.h"
#include "platform/component.h"

class ColorPicker;
class Image;

class UniformColorSelect : public Component {
public:
    ColorPicker* _colorPicker = nullptr;
    Image* _iconShirtColor = nullptr;
    Image* _iconShortsColor = nullptr;
    Image* _iconShoesColor = nullptr;
    GameObject* _iconShirtSelectedStuff = nullptr;
    GameObject* _iconShortsSelectedStuff = nullptr;
    GameObject* _iconShoesSelectedStuff = nullptr;

    void Start() override;
    void OnButtonShirt();
    void OnButtonShorts();
    void OnButtonShoes();

private:
    void Select(CharacterCustomizationTypes type, Image* preview, GameObject* marker);
};
