#pragma once
// The outfit shop's store: the item catalogue with prices, and, in the preference store, which
// items the player owns, which one of each kind is worn and the colour of every part.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/game_enums.h"
#include "customization/character_customization_item_info.h"
#include "platform/event.h"
#include "platform/mathf.h"

using ItemColorChangeEvent = Event<CharacterCustomizationTypes>;

class CharacterCustomizationRegistry {
public:
    // Builds a fresh catalogue and grants item 0 of Hat, Legs, Arms and Racket.
    static void Init();

    // Catalogue lookups; the index stays within 0..GetItemCount-1 (callers wrap their browsing).
    static const CharacterCustomizationItemInfo& GetItemInfo(CharacterCustomizationTypes itemType, int index);
    static int GetItemCount(CharacterCustomizationTypes itemType);

    static bool GetIsItemPurchased(CharacterCustomizationTypes itemType, int index);
    static void PurchaseItem(CharacterCustomizationTypes itemType, int index);
    static void SetItemNotPurchased(CharacterCustomizationTypes itemType, int index);

    static int GetActiveItemIndex(CharacterCustomizationTypes itemType);
    static void SetActiveItemIndex(CharacterCustomizationTypes itemType, int index);

    static bool GetIsColorSet(CharacterCustomizationTypes itemType);
    static Color GetItemColor(CharacterCustomizationTypes itemType);
    static float GetItemSliderValue(CharacterCustomizationTypes itemType);
    static void SetColor(CharacterCustomizationTypes itemType, const Color& color, float sliderValue);

    static void OnChangeItemColorInvoke(CharacterCustomizationTypes type);
    static inline ItemColorChangeEvent OnChangeColor;

    static inline std::map<CharacterCustomizationTypes, std::vector<CharacterCustomizationItemInfo>> ItemsInfo;

    // The saved keys.
    static std::string PurchasedKey(CharacterCustomizationTypes itemType, int index);
    static std::string ActiveKey(CharacterCustomizationTypes itemType);
    static std::string ColorKey(CharacterCustomizationTypes itemType);
    static std::string ColorSetKey(CharacterCustomizationTypes itemType);
    static std::string SliderKey(CharacterCustomizationTypes itemType);

    // A colour as stored: Base64 of a type byte 0 and four little-endian 32-bit floats (r, g, b, a).
    static std::string EncodeColor(const Color& c);
    // The colour in such a text, or nothing when the text is not one.
    static std::optional<Color> DecodeColor(const std::string& text);

    static Color DefaultColor(CharacterCustomizationTypes itemType);
    static float DefaultSliderValue(CharacterCustomizationTypes itemType);
};
