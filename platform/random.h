#pragma once
// One process-wide, seedable source of random numbers, so a seeded run repeats exactly.
#include <cstdint>

class Random {
public:
    // The seed the source starts from in every process that sets none.
    static constexpr uint32_t kStartSeed = 12345u;
    static void InitState(uint32_t seed);
    // A seed of this moment and this process: two launches, even in the same instant, draw
    // different sequences.
    static uint32_t ClockAndProcessSeed();
    // A whole 32-bit draw, to seed something that keeps a sequence of its own.
    static uint32_t NextSeed();
    // A float in [0, 1], both ends included.
    static float value();
    // A float in [min, max], both ends included.
    static float Range(float min, float max);
    // An integer in [min, max): the upper bound is excluded. Returns min when max <= min.
    static int Range(int min, int max);
};
