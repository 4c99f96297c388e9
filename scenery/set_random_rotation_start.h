#pragma once
// Turns an object to any heading a moment after it starts.
#include "platform/component.h"

class SetRandomRotationStart : public Component {
public:
    void Start() override;

private:
    void Turn();
};
