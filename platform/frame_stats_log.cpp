/*
 * Times frames into a ring of samples and prints percentiles from it. BeginFrame stamps the start
 * of the work, EndFrame turns clock differences into one sample, and Print works on copies of what
 * the ring holds. The clock marks carry over between frames, so the two calls must come in pairs,
 * in that order.
 */
#include "platform/frame_stats_log.h"

#include <algorithm>
#include <ctime>

#include "platform/render/render_backend.h"

// A disabled log has an empty ring, so the _enabled test in EndFrame also guards the indexing
// there.
FrameStatsLog::FrameStatsLog(bool enabled) : _enabled(enabled), _samples(enabled ? kCapacity : 0) {}

double FrameStatsLog::NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec * 1e-6;
}

double FrameStatsLog::CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec * 1e-6;
}

void FrameStatsLog::BeginFrame() {
    if (!_enabled) return;
    _frameStart = NowMs();
    // The initial -1 means no frame has begun; the first one fixes the origin of the run's totals.
    if (_firstStart < 0) {
        _firstStart = _frameStart;
        _cpuFirst = CpuMs();
        _cpuAtStart = _cpuFirst;
    }
}

void FrameStatsLog::EndFrame(const FrameStats* drawn) {
    if (!_enabled) return;
    const double now = NowMs(), cpu = CpuMs();
    // _count keeps growing while the slot wraps: with _count at 32768, slot 0 is overwritten.
    Sample& s = _samples[_count % kCapacity];
    s.workMs = static_cast<float>(now - _frameStart);
    // The first frame has no earlier end, so its interval is its work time.
    s.intervalMs = static_cast<float>(_lastEnd > 0 ? now - _lastEnd : now - _frameStart);
    // Measured from the previous EndFrame, so CPU time spent between frames counts too.
    s.cpuMs = static_cast<float>(cpu - _cpuAtStart);
    s.drawCalls = drawn ? drawn->drawCalls : 0;
    s.triangles = drawn ? drawn->triangles : 0;
    _cpuAtStart = cpu;
    _lastEnd = now;
    ++_count;
}

void FrameStatsLog::Print(std::FILE* out) const {
    const size_t n = std::min(_count, kCapacity);
    if (n == 0) {
        std::fprintf(out, "Frame stats: no frames\n");
        return;
    }
    std::vector<float> work(n), interval(n), cpu(n);
    double drawCalls = 0, triangles = 0, cpuSum = 0;
    for (size_t i = 0; i < n; ++i) {
        work[i] = _samples[i].workMs;
        interval[i] = _samples[i].intervalMs;
        cpu[i] = _samples[i].cpuMs;
        cpuSum += cpu[i];
        drawCalls += _samples[i].drawCalls;
        triangles += _samples[i].triangles;
    }
    auto pct = [n](std::vector<float>& v, double p) {
        std::sort(v.begin(), v.end());
        // Nearest rank: 10 samples at p 0.9 give 0.9 * 9 + 0.5 = 8.6, so index 8.
        return v[std::min(n - 1, static_cast<size_t>(p * static_cast<double>(n - 1) + 0.5))];
    };
    // Spans the whole run, as _count does, while the percentiles and means cover only the samples
    // still held.
    const double seconds = (_lastEnd - _firstStart) / 1e3;
    std::fprintf(out, "Frame stats: %zu frames in %.2f s (%.1f fps)\n", _count, seconds,
                 seconds > 0 ? static_cast<double>(_count) / seconds : 0.0);
    std::fprintf(out, "  frame work ms: p50 %.2f  p90 %.2f  p99 %.2f  max %.2f\n", pct(work, 0.5), pct(work, 0.9),
                 pct(work, 0.99), pct(work, 1.0));
    std::fprintf(out, "  frame interval ms: p50 %.2f  p90 %.2f  p99 %.2f  max %.2f\n", pct(interval, 0.5),
                 pct(interval, 0.9), pct(interval, 0.99), pct(interval, 1.0));
    // Cores are CPU time over elapsed time: 3 s of CPU in 2 s prints 1.50.
    std::fprintf(out, "  CPU per frame ms: mean %.2f  p50 %.2f  p99 %.2f (%.2f cores while running)\n",
                 cpuSum / static_cast<double>(n), pct(cpu, 0.5), pct(cpu, 0.99),
                 seconds > 0 ? (_cpuAtStart - _cpuFirst) / 1e3 / seconds : 0.0);
    std::fprintf(out, "  draw calls per frame: %.1f, triangles per frame: %.0f\n", drawCalls / static_cast<double>(n),
                 triangles / static_cast<double>(n));
}
