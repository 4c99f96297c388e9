#pragma once
// "+N GOLD": what the match just played has earned, on the match-over and win screens. Blank
// when it earned nothing.
#include "platform/component.h"

class Text;

class GoldEarnedLabel : public Component {
public:
    Text* _text = nullptr;

    void OnEnable() override;
};
