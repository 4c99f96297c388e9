#pragma once
// The shop's browser for one item kind: steps through the catalogue with prev and next, shows
// the item's picture, price and level, and offers exactly one of buy, wear or the worn marker.
#include <vector>

#include "core/game_enums.h"
#include "customization/character_customization_item_info.h"
#include "platform/component.h"
#include "platform/ui/sprite.h"

class ColorPicker;
class Image;
class Text;

class CharacterCustomizationButton : public Component {
public:
    CharacterCustomizationTypes _type = CharacterCustomizationTypes::Hat;
    int _selectedItemIndex = 0;
    int _itemsCount = 0;
    CharacterCustomizationItemInfo _itemInfo{};
    Image* _previewImage = nullptr;
    std::vector<const Sprite*> _sprites;  // one per catalogue item, same index
    Text* _price = nullptr;
    Text* _percent = nullptr;
    GameObject* _buttonBuy = nullptr;
    GameObject* _buttonActivate = nullptr;
    GameObject* _buttonActivated = nullptr;
    ColorPicker* _colorPicker = nullptr;  // may be empty

    void OnButtonNext();
    void OnButtonPrevious();
    void OnButtonBuy();
    void OnButtonActivate();
    // Shows the worn item of the kind.
    void Init();
    void SetIndex(int index);
    void RefreshButtonVisuals();

private:
    void Browse(int step);
};
