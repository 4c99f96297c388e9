/*
 * Computes the slider picture from a formula, so the UI painter and the colour pickers share Pixel
 * and cannot disagree about a column.
 */
#include "customization/color_bar.h"

#include <cmath>

#include "platform/ui/sprite.h"
#include "platform/ui/ui_atlas.h"

namespace {
// Each channel is a clamped ramp around the colour wheel: h = 0 gives red, 1/3 green, 2/3 blue.
Color Hue(float h) {
    const float r = Mathf::Clamp01(std::fabs(h * 6.0f - 3.0f) - 1.0f);
    const float g = Mathf::Clamp01(2.0f - std::fabs(h * 6.0f - 2.0f));
    const float b = Mathf::Clamp01(2.0f - std::fabs(h * 6.0f - 4.0f));
    return {r, g, b, 1};
}

Color Along(float t) {
    constexpr float kHues = 0.7f, kBlack = 0.78f;
    if (t < kHues) return Hue(t / kHues * 0.85f);  // stop short of red again
    if (t < kBlack) {
        const Color last = Hue(0.85f);
        // k falls from 1 to 0 across the dip: at t = 0.74 it is 0.5, half the last hue's
        // brightness.
        const float k = 1.0f - (t - kHues) / (kBlack - kHues);
        return {last.r * k, last.g * k, last.b * k, 1};
    }
    const float g = Mathf::Clamp01((t - kBlack) / (1.0f - kBlack));
    return {g, g, g, 1};
}
}  // namespace

const Sprite& ColorBar::Picture() {
    static const Sprite sprite{"ShopColorBar"};
    return sprite;
}

Color ColorBar::Pixel(int x, int y) {
    (void)y;  // every row of a column is the same colour
    const int column = x < 0 ? 0 : (x >= Width ? Width - 1 : x);
    return Along((column + 0.5f) / Width);
}

void ColorBar::Register() {
    UiAtlas::Get().RegisterPainter(Picture().name, Width, [](Vector2 p, float) {
        // Maps p.x from -1..1 to a column; p.x = 1 gives 256, which Pixel clamps to 255.
        return Pixel(static_cast<int>((p.x + 1.0f) * 0.5f * Width), 0);
    });
}
