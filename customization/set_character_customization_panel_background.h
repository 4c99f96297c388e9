#pragma once
// Tints the panel behind the shop, a moment after the scene starts (once the shop has
// registered itself).
#include "platform/component.h"
#include "platform/mathf.h"

class SetCharacterCustomizationPanelBackground : public Component {
public:
    Color _color{0.03f, 0.04f, 0.07f, 0.75f};
    static constexpr float Delay = 0.02f;

    void Start() override { Invoke(&SetCharacterCustomizationPanelBackground::Apply, Delay); }

private:
    void Apply();
};
