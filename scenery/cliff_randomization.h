#pragma once
// A cliff or hill that stands a little higher or lower and taller or flatter each match.
#include "platform/component.h"

class CliffRandomization : public Component {
public:
    void Start() override;
};
