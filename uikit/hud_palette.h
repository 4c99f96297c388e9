#pragma once
// The interface colours of the art direction.
#include "platform/mathf.h"

namespace HudPalette {
inline constexpr Color Panel{0, 0, 0, 0.6f};          // rounded panels, black at 60 %
inline constexpr Color Accent = Color::Hex(0xFFD23F);  // selection and highlights
inline constexpr Color Won = Color::Hex(0x3CCB6B);
inline constexpr Color Lost = Color::Hex(0xE5484D);
inline constexpr Color Ball = Color::Hex(0xDFFF4F);
inline constexpr Color Lob = Color::Hex(0x3A8DDE);     // shot button tints
inline constexpr Color Slice = Color::Hex(0xF28C28);
inline constexpr Color Volley = Color::Hex(0x8E5BD9);
inline constexpr Color TextDim{1, 1, 1, 0.7f};
inline constexpr float CornerRadius = 24.0f;  // canvas units at 1920x1080
}  // namespace HudPalette
