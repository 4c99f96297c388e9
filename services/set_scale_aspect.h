#pragma once
// Fits an object to the screen's shape: the narrow scale on screens narrower than 1.6 : 1
// (4:3, 3:2 tablets), the wide one from 1.6 up (16:10, 16:9 and longer phones).
#include "platform/component.h"

class SetScaleAspect : public Component {
public:
    static constexpr float DefaultScaleWide = 0.8f, DefaultScaleNarrow = 0.65f;
    float _scaleWide = DefaultScaleWide;
    float _scaleNarrow = DefaultScaleNarrow;
    static constexpr float WideAspect = 1.6f;

    void Start() override;
    // In development mode the scale follows a window being resized.
    void Update() override;

private:
    void Apply();
};
