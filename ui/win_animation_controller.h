#pragma once
// The win screen after a won tournament match: "<name> WON", then on to the next match.
#include <string>

#include "platform/component.h"

class Text;

class WinAnimationController : public Component {
public:
    Text* _text = nullptr;
    float _timeLoadNextScene = 6.0f;
    std::string _nextSceneName = "GameTennis";

    void Start() override;
    void LoadGame();
};
