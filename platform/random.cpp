#include "platform/random.h"

#include <random>

namespace {
std::mt19937& Engine() {
    static std::mt19937 engine(Random::kStartSeed);
    return engine;
}
}  // namespace

void Random::InitState(uint32_t seed) { Engine().seed(seed); }

float Random::value() {
    // 24 bits of mantissa, divided by 2^24 - 1, so that 1.0 itself can come up.
    uint32_t bits = Engine()() >> 8;
    return static_cast<float>(bits) / 16777215.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(Engine());
}
