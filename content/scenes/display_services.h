#pragma once
// What every scene carries for the display: the frame-rate sampler with the one-time
// resolution test, the smoothed frame rate, and in development mode its readout in a corner
// and the capture keys.
namespace DisplayServices {
void Build();
// The sampler's interval in the scenes: short enough that the test's first sample, 0.2 s in,
// already reads a finished interval instead of 0.
constexpr float kSamplerInterval = 0.15f;
}  // namespace DisplayServices
