/*
 * Folds or clamps a running time into the range from 0 to the clip's length.
 */
#include "platform/animation/wrap_mode.h"

#include <algorithm>
#include <cmath>

float WrapClipTime(float time, float length, WrapMode mode) {
    if (length <= 0.0f) return 0.0f;
    switch (mode) {
        case WrapMode::Loop: {
            float t = std::fmod(time, length);
            // fmod keeps the sign: time -0.5 with length 2 becomes 1.5.
            return t < 0.0f ? t + length : t;
        }
        case WrapMode::PingPong: {
            float period = 2.0f * length;
            float t = std::fmod(time, period);
            if (t < 0.0f) t += period;
            // Time 3 with length 2 lands at 1, heading back.
            return t > length ? period - t : t;
        }
        case WrapMode::Default:
        case WrapMode::Once:
        case WrapMode::ClampForever:
            break;
    }
    return std::clamp(time, 0.0f, length);
}
