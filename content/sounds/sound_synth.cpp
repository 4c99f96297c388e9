/*
 * Computes the samples of each cue from sines and filtered noise. The generators share one path:
 * size the buffer, stop there if lengthsOnly is set, fill it sample by sample under an envelope,
 * then scale the result to the cue's peak with Normalize. Noise, filter and phase are local to
 * each call, so calls do not affect one another.
 */
#include "content/sounds/sound_synth.h"

#include <algorithm>
#include <cmath>

namespace SoundSynth {
namespace {
constexpr float kPi = 3.14159265358979f;

// Rounds to the nearest sample, so 0.01 s gives 441, and returns at least 1 so that a buffer is
// never empty.
int Count(float seconds) { return std::max(1, static_cast<int>(seconds * static_cast<float>(kRate) + 0.5f)); }

// Xorshift white noise in [-1, 1].
struct Noise {
    uint32_t state;
    // A xorshift state of zero would stay zero for ever, so seed 0 is replaced by a nonzero
    // constant.
    explicit Noise(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Band-pass biquad (constant peak gain), coefficients after R. Bristow-Johnson's cookbook.
struct BandPass {
    float b0 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // Sets only the coefficients and keeps the past samples, which lets Swish retune in mid-sound
    // without a break. Both hz and q must be above zero, with hz below half of kRate.
    void Tune(float hz, float q) {
        const float w = 2.0f * kPi * hz / static_cast<float>(kRate);
        const float alpha = std::sin(w) / (2.0f * q);
        const float a0 = 1.0f + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2.0f * std::cos(w) / a0;
        a2 = (1.0f - alpha) / a0;
    }
    float Run(float x) {
        const float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

void Normalize(std::vector<float>& s, float peak) {
    float max = 0.0f;
    for (float v : s) max = std::max(max, std::fabs(v));
    // Silence is left as it is, since its zero peak cannot be divided by.
    if (max <= 0.0f) return;
    const float k = peak / max;
    for (float& v : s) v *= k;
}

// Rises over the first `attack` seconds, then falls exponentially with time constant `tau`.
float Strike(float t, float attack, float tau) {
    const float rise = attack > 0.0f ? std::min(1.0f, t / attack) : 1.0f;
    return rise * std::exp(-t / tau);
}
}  // namespace

float NoteHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

std::vector<float> Pock(float centreHz, float seconds, uint32_t seed) {
    std::vector<float> s(static_cast<size_t>(Count(seconds)));
    if (lengthsOnly) return s;
    Noise noise(seed);
    BandPass band;
    band.Tune(centreHz, 6.0f);
    const float tau = seconds / 5.0f;  // down by ~43 dB at the end, so the tail never clicks
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kRate);
        // The struck shell rings at the band's centre; the noise gives it its woody edge.
        const float ring = 0.35f * std::sin(2.0f * kPi * centreHz * t);
        s[i] = band.Run(noise.Next() + ring) * Strike(t, 0.0015f, tau);
    }
    Normalize(s, 0.9f);
    return s;
}

std::vector<float> Thud(float hz, float seconds, uint32_t seed) {
    std::vector<float> s(static_cast<size_t>(Count(seconds)));
    if (lengthsOnly) return s;
    Noise noise(seed);
    float low = 0.0f, phase = 0.0f;
    const float tau = seconds / 4.5f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kRate);
        // A 170 Hz thud starts at 272 Hz and is down to about 208 Hz after 10 ms.
        const float f = hz * (1.0f + 0.6f * std::exp(-t / 0.01f));  // the pitch sinks as it lands
        // The phase is summed step by step because f changes; sin(2 * pi * f * t) would bend the
        // pitch wrongly.
        phase += 2.0f * kPi * f / static_cast<float>(kRate);
        low += 0.05f * (noise.Next() - low);  // one-pole low-pass: a dull scuff
        s[i] = (std::sin(phase) + 0.8f * low) * Strike(t, 0.002f, tau);
    }
    Normalize(s, 0.6f);
    return s;
}

std::vector<float> Swish(float fromHz, float toHz, float seconds, uint32_t seed) {
    std::vector<float> s(static_cast<size_t>(Count(seconds)));
    if (lengthsOnly) return s;
    Noise noise(seed);
    BandPass band;
    const float n = static_cast<float>(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // u stays just below 1. The sweep moves by equal ratios, so from 700 to 2600 Hz it passes
        // about 1349 Hz halfway.
        const float u = static_cast<float>(i) / n;
        // Retuned every 32 samples: smooth enough to hear as one sweep.
        if (i % 32 == 0) band.Tune(fromHz * std::pow(toHz / fromHz, u), 2.5f);
        // Zero at the start and full halfway, so the squared swell needs no separate attack.
        const float swell = std::sin(kPi * u);
        s[i] = band.Run(noise.Next()) * swell * swell;
    }
    Normalize(s, 0.5f);
    return s;
}

std::vector<float> Notes(const std::vector<float>& hz, float noteSeconds, float peak) {
    const int per = Count(noteSeconds);
    // The last note rings twice as long.
    const size_t total = hz.empty() ? 1 : static_cast<size_t>(per) * (hz.size() + 1);
    std::vector<float> s(total, 0.0f);
    if (lengthsOnly) return s;
    for (size_t k = 0; k < hz.size(); ++k) {
        const size_t start = k * static_cast<size_t>(per);
        // Each note lasts two slots and so overlaps the next one; for the last, total - start is
        // also two slots. Three notes of 0.09 s take 3969 samples a slot and 15876 in all.
        const size_t len = k + 1 == hz.size() ? total - start : static_cast<size_t>(per) * 2;
        const float tau = static_cast<float>(len) / static_cast<float>(kRate) / 4.0f;
        for (size_t i = 0; i < len && start + i < total; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kRate);
            const float w = 2.0f * kPi * hz[k] * t;
            // Overlapping notes are added up, and the sum may pass 1 until Normalize brings it to
            // peak.
            s[start + i] += (std::sin(w) + 0.25f * std::sin(2.0f * w)) * Strike(t, 0.004f, tau);
        }
    }
    Normalize(s, peak);
    return s;
}

std::vector<float> Click(float hz, float seconds) {
    std::vector<float> s(static_cast<size_t>(Count(seconds)));
    if (lengthsOnly) return s;
    // A 10 ms click gets a time constant of 2 ms.
    const float tau = seconds / 5.0f;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kRate);
        s[i] = std::sin(2.0f * kPi * hz * t) * Strike(t, 0.0003f, tau);
    }
    Normalize(s, 0.7f);
    return s;
}
}  // namespace SoundSynth
