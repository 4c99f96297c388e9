#pragma once
// Spectral probes for synthesised sounds: the power at one frequency (Goertzel) and the
// strongest frequency on a grid, over a span of samples.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace SoundProbe {
inline double Power(const std::vector<float>& s, double hz, int rate, size_t from = 0, size_t to = 0) {
    if (to == 0 || to > s.size()) to = s.size();
    const double k = 2.0 * std::cos(2.0 * 3.14159265358979 * hz / rate);
    double s1 = 0, s2 = 0;
    for (size_t i = from; i < to; ++i) {
        const double s0 = s[i] + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return (s1 * s1 + s2 * s2 - k * s1 * s2) / static_cast<double>(std::max<size_t>(1, to - from));
}

inline double Dominant(const std::vector<float>& s, int rate, size_t from = 0, size_t to = 0, double lo = 50,
                       double hi = 8000, double step = 20) {
    double best = lo, bestPower = -1;
    for (double f = lo; f <= hi; f += step) {
        const double p = Power(s, f, rate, from, to);
        if (p > bestPower) bestPower = p, best = f;
    }
    return best;
}

// Share of the probed power (on the same grid) that falls between lo and hi.
inline double BandShare(const std::vector<float>& s, int rate, double lo, double hi) {
    double in = 0, all = 0;
    for (double f = 50; f <= 10000; f += 50) {
        const double p = Power(s, f, rate);
        all += p;
        if (f >= lo && f <= hi) in += p;
    }
    return all > 0 ? in / all : 0;
}

inline float Peak(const std::vector<float>& s) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    return m;
}

inline double Rms(const std::vector<float>& s, size_t from = 0, size_t to = 0) {
    if (to == 0 || to > s.size()) to = s.size();
    double e = 0;
    for (size_t i = from; i < to; ++i) e += static_cast<double>(s[i]) * s[i];
    return to > from ? std::sqrt(e / static_cast<double>(to - from)) : 0;
}
}  // namespace SoundProbe
