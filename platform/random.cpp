/*
 * Feeds every draw from one shared Mersenne Twister engine, so a run repeats when both the seed
 * and the order of calls are the same.
 */
#include "platform/random.h"

#include <unistd.h>

#include <chrono>
#include <random>

namespace {
std::mt19937& Engine() {
    static std::mt19937 engine(Random::kStartSeed);
    return engine;
}
}  // namespace

void Random::InitState(uint32_t seed) { Engine().seed(seed); }

uint32_t Random::ClockAndProcessSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    uint64_t x = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    // In a nanosecond count the bits from 40 up change only about every 18 minutes, so the process
    // id separates launches that read the same time.
    x ^= static_cast<uint64_t>(::getpid()) << 40;
    // SplitMix64's finaliser: nearby clocks and process ids give unrelated seeds.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    return static_cast<uint32_t>(x ^ (x >> 32));
}

uint32_t Random::NextSeed() { return Engine()(); }

float Random::value() {
    // 24 bits of mantissa, divided by 2^24 - 1, so that 1.0 itself can come up.
    uint32_t bits = Engine()() >> 8;
    return static_cast<float>(bits) / 16777215.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
    // An empty range returns before drawing, so it leaves the sequence where it was.
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Engine());
}
