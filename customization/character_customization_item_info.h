#pragma once
// One catalogue entry of the outfit shop.

class CharacterCustomizationItemInfo {
public:
    float Price = 0.0f;    // in gold
    float Percent = 0.0f;  // carried with the item; nothing reads it yet
};
