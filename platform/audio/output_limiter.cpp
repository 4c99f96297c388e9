#include "platform/audio/output_limiter.h"

#include <cmath>

OutputLimiter::OutputLimiter(int sampleRate)
    : _release(1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(sampleRate > 0 ? sampleRate : 44100)))) {}

void OutputLimiter::Reset() {
    _gain = 1.0f;
    _limited.store(0, std::memory_order_relaxed);
}

void OutputLimiter::Process(float* samples, int frames, int channels) {
    int64_t limited = 0;
    for (int f = 0; f < frames; ++f) {
        float* frame = samples + static_cast<long>(f) * channels;
        float peak = 0.0f;
        for (int c = 0; c < channels; ++c) peak = std::fmax(peak, std::fabs(frame[c]));
        // The gain this frame may have at most; it never rises above that, so the frame stays
        // under the ceiling whatever the release is doing.
        const float allowed = peak > kCeiling ? kCeiling / peak : 1.0f;
        if (allowed < _gain)
            _gain = allowed;
        else if ((_gain += (allowed - _gain) * _release) > 0.9999f)
            _gain = 1.0f;  // home: quiet frames pass untouched
        if (_gain < 1.0f) {
            ++limited;
            for (int c = 0; c < channels; ++c) frame[c] *= _gain;
        }
    }
    if (limited) _limited.fetch_add(limited, std::memory_order_relaxed);
}
