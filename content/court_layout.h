#pragma once
// Real court dimensions in metres, in court coordinates: y up, the net along z = 0, the
// player's baseline at negative z, +x the player's right.
namespace CourtLayout {
constexpr float Length = 23.77f;
constexpr float HalfLength = Length / 2.0f;  // baseline z
constexpr float SinglesWidth = 8.23f;
constexpr float HalfSinglesWidth = SinglesWidth / 2.0f;
constexpr float DoublesWidth = 10.97f;
constexpr float HalfDoublesWidth = DoublesWidth / 2.0f;
constexpr float ServiceLine = 6.40f;  // distance of the service line from the net
constexpr float LineWidth = 0.05f;
constexpr float NetHeightCentre = 0.914f;
constexpr float NetHeightPost = 1.07f;
// The run-off around the lines: the outer court and the far end of the play area.
constexpr float RunOffBack = 6.4f;
constexpr float RunOffSide = 3.66f;
}  // namespace CourtLayout
