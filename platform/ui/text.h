#pragma once
// A text element: the string shown, its font size and colour.
#include <string>

#include "platform/component.h"
#include "platform/mathf.h"

class Text : public Component {
public:
    std::string text;
    int fontSize = 30;
    Color color = Color::White();
};
