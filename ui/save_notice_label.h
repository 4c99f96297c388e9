#pragma once
// One short line when progress cannot be saved (the save held by another copy, the disk full,
// the file read-only, or damaged and kept aside): what happened and what is kept. Shown on the
// main menu and the match-over screen; hidden while all is well. The store says when the text
// changes, so a frame costs one comparison.
#include "platform/component.h"

class GameObject;
class Text;

class SaveNoticeLabel : public Component {
public:
    GameObject* _panel = nullptr;  // shown only while there is something to say
    Text* _text = nullptr;

    void OnEnable() override;
    void Update() override;

private:
    void Refresh();
    int _shownVersion = -1;
};
