#pragma once
// An image element: a sprite tinted by a colour.
#include "platform/component.h"
#include "platform/mathf.h"
#include "platform/ui/sprite.h"

class Image : public Component {
public:
    const Sprite* sprite = nullptr;
    Color color = Color::White();
    float fillAmount = 1.0f;
};
