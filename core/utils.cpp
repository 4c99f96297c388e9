#include "core/utils.h"

Color Utils::GetColorFromChar(char colorChar) {
    // Bytes of a non-ASCII name count from 128 up, as their codes would.
    int v = static_cast<unsigned char>(colorChar);
    while (v > 100) v -= 100;
    return Color::HSVToRGB(static_cast<float>(v) * 0.01f, 1.0f, 1.0f);
}
