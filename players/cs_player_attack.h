#pragma once
// The player's shots: lob, slice and volley.
#include "platform/component.h"

class csPlayerAttack : public Component {
public:
    void LobAttack();
    void SliceAttack();
    void VolleyAttack();
};
