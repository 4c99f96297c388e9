#pragma once
// Slides an object sideways, along its own x axis, by how far the screen's shape is from
// square: 4.7 - 3a for an aspect a, so +0.7 at 4:3, about -0.63 at 16:9 and -1.3 at 2:1. Set
// once when it starts.
#include "platform/component.h"

class BordersAspectOffset : public Component {
public:
    void Start() override;
    static float Offset(float aspect) { return (1.0f - (aspect - 1.0f)) * 3.0f - 1.3f; }
};
