#pragma once
// A rock that grows wider and deeper, and a little taller or lower, each match.
#include "platform/component.h"

class PostApocRockScaleRandomize : public Component {
public:
    void Start() override;
};
