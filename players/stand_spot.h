#pragma once
// Where to stand to meet the ball now in flight: of the places in line with the ball where it
// passes a metre in front, low enough to reach, the one a figure standing there has the longest
// span to press in, among those it can run to before that span opens (the nearest place when it
// can run to none). Worked out once as the flight begins, so it stays put while the figure runs.
#include "platform/mathf.h"

class TennisBall;

namespace StandSpot {
// Where the ball is to be met: this far in front of the figure, and no higher than this.
inline constexpr float kMeetAhead = 1.0f;
inline constexpr float kMeetHeight = 1.8f;
// The ball's path is followed this far ahead, in frames of the given length.
inline constexpr int kPathFrames = 240;

// `figure` is where the figure stands now, `runSpeed` how fast it runs (m/s), `dt` a frame.
Vector3 Best(const TennisBall& ball, const Vector3& figure, float runSpeed, float dt);
// The frames in which a press by a figure standing at `spot` strikes a ball that follows
// `path` (one position a frame, from now), judged as the shot controller judges; and the first.
int PressFrames(const Vector3* path, int count, const Vector3& spot, float dt, int* first = nullptr);
}  // namespace StandSpot
