#pragma once
// The frame-time readout of a run (--stats): per frame the work time (from one frame's start to
// its present, before any pacing sleep), the interval between frames, the process's CPU time
// (every thread, the software rasteriser's included) and the renderer's draw calls and
// triangles. Kept in fixed storage, so recording allocates nothing; the last kCapacity frames
// count. Print gives percentiles.
#include <cstddef>
#include <cstdio>
#include <vector>

struct FrameStats;

class FrameStatsLog {
public:
    static constexpr size_t kCapacity = 1 << 15;
    // A log that is not enabled records nothing and costs nothing (reading the process's CPU
    // clock is a system call).
    explicit FrameStatsLog(bool enabled = true);
    // Marks the start of a frame's work.
    void BeginFrame();
    // After the frame is presented: its work time, CPU and draws (null when nothing is drawn).
    void EndFrame(const FrameStats* drawn);
    size_t frames() const { return _count; }
    void Print(std::FILE* out) const;

private:
    struct Sample {
        float workMs, intervalMs, cpuMs;
        int drawCalls, triangles;
    };
    static double NowMs();
    static double CpuMs();
    bool _enabled;
    std::vector<Sample> _samples;
    size_t _count = 0;
    double _frameStart = 0, _lastEnd = 0, _cpuAtStart = 0, _firstStart = -1, _cpuFirst = 0;
};
