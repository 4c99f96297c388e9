#pragma once
// The picture behind every colour slider: the hues from red round to magenta over the first
// seven tenths, a dip to black, then greys up to white at the right end. So the hat's starting
// slider position (the right end) reads white and the clothes' (0.79) reads nearly black, as
// their unset colours are. It is drawn by code, and the pickers read it column by column.
#include "platform/mathf.h"

struct Sprite;

class ColorBar {
public:
    static constexpr int Width = 256;
    static constexpr int Height = 40;  // the pickers read row 35
    static const Sprite& Picture();
    // The texel at (x, y); a column past either edge reads the nearest one (the picture clamps).
    static Color Pixel(int x, int y);
    // Makes the picture drawable by the UI; safe to call again.
    static void Register();
};
