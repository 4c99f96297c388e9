#pragma once
// The fade after the final opt-out: from clear when it is shown to opaque one second later.
#include "platform/component.h"

class CanvasGroup;

class FadeOutPrivacy : public Component {
public:
    CanvasGroup* _canvasGroup = nullptr;

    void OnEnable() override;
    void Update() override;
};
