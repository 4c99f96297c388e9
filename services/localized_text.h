#pragma once
// A localized text: shows the text of a key in its text widget, set once when it starts.
#include <string>

#include "platform/component.h"

class Text;

class LocalizedText : public Component {
public:
    Text* _textMesh = nullptr;  // this object's own text when not set
    std::string _langText;      // the key

    void Start() override;
};
