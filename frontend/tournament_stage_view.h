#pragma once
// What the tree scene and the pause screen's stage view have in common: the stage text, the
// opponent's name and one highlight per stage, of which only the current stage's is shown.
#include <vector>

#include "platform/component.h"

class GameObject;
class Text;

class TournamentStageView : public Component {
public:
    std::vector<GameObject*> _stageHighlights;
    Text* _textStageNumber = nullptr;
    Text* _textOpponentName = nullptr;

    void UpdateScreen();
};
