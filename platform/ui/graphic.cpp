/*
 * Exposes the four colour components to animation by index. A name is looked up once in kChannels,
 * whose order must match the cases in the getter and setter; an unknown name gives -1.
 */
#include "platform/ui/graphic.h"

namespace {
constexpr std::string_view kChannels[] = {"color.r", "color.g", "color.b", "color.a"};
}

int Graphic::FindAnimatedProperty(std::string_view name) const {
    for (int i = 0; i < 4; ++i)
        if (name == kChannels[i]) return i;
    return -1;
}

float Graphic::GetAnimatedProperty(int i) const {
    switch (i) {
        case 0: return color.r;
        case 1: return color.g;
        case 2: return color.b;
        // Any index other than 0 to 2 means alpha.
        default: return color.a;
    }
}

void Graphic::SetAnimatedProperty(int i, float v) {
    switch (i) {
        case 0: color.r = v; break;
        case 1: color.g = v; break;
        case 2: color.b = v; break;
        default: color.a = v; break;
    }
}
