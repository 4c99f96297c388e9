#pragma once
// A peak limiter on the mixed output: interleaved float frames are scaled so that no sample
// ever exceeds the ceiling. The gain drops at once on a frame that would go over it and comes
// back smoothly, so a rare pile-up of cues is turned down for a moment instead of clipping.
// The mixer calls it on its own thread; nothing else touches it while the device is open.
#include <atomic>
#include <cstdint>

class OutputLimiter {
public:
    static constexpr float kCeiling = 0.89f;         // about -1 dBFS: room for the conversion to the card
    static constexpr float kReleaseSeconds = 0.05f;  // time constant of the way back to full gain

    explicit OutputLimiter(int sampleRate = 44100);

    void Process(float* samples, int frames, int channels);
    // Frames turned down so far, for the log and the tests.
    int64_t limitedFrames() const { return _limited.load(std::memory_order_relaxed); }
    float gain() const { return _gain; }
    void Reset();

private:
    float _gain = 1.0f;
    float _release;
    std::atomic<int64_t> _limited{0};
};
