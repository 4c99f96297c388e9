#pragma once
// A text element: the string shown (line breaks with '\n'; long lines wrap at spaces when
// wrapping is on), its font size in canvas units, colour, alignment and style. Drawn with
// DejaVu Sans; an outline or a soft shadow keeps it readable over the court.
#include <string>
#include <vector>

#include "platform/ui/graphic.h"

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 30;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;
    bool wrap = true;
    float outlineWidth = 0.0f;  // canvas units of dark outline; 0 for none
    bool shadow = false;
    Vector2 shadowOffset{0, -3};
    Color shadowColor{0, 0, 0, 0.55f};

    void Populate(UiMesh& mesh, const UiRect& rect, float alpha, float scale) override;
    // Width of the widest line and height of the block, in canvas units (needs the font).
    Vector2 PreferredSize(float maxWidth = 1e9f);

private:
    struct Line {
        size_t begin, end;
        float width;
    };
    void BreakLines(float maxWidth);
    float Advance(std::string_view s) const;
    void Emit(UiMesh& mesh, const UiRect& rect, float alpha, float scale, bool shadowPass);
    std::vector<Line> _lines;
    float _glyphScale = 1.0f;  // output units per baked pixel for the current pass
};
