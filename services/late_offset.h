#pragma once
// Pins an object to a local position: after the frame's animation and every other update, the
// object is put back, whatever moved it.
#include "platform/component.h"
#include "platform/mathf.h"

class LateOffset : public Component {
public:
    Vector3 _latePos{0, 0, 0};

    void LateUpdate() override;
};
