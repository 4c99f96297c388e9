#pragma once
// Paints one piece of a figure (a body part or an item model) in the colour of its part: the
// player's chosen colour, or the colour the opponent's record gives that part.
#include "core/game_enums.h"
#include "platform/component.h"

class Renderer;

class CharacterCustomizationItemColor : public Component {
public:
    Renderer* _renderer = nullptr;  // the piece to paint
    CharacterCustomizationTypes _type = CharacterCustomizationTypes::Shirt;
    bool _isPlayer = true;

    void Start() override { UpdateColor(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Repaints now.
    void UpdateColor();
    void SetIsPlayer(bool isPlayer) { _isPlayer = isPlayer; }
    // The registry's colour-changed event: repaints when it names this piece's part.
    void OnColorUpdated(CharacterCustomizationTypes type);
};
