// What the match's sound cues cost to synthesise: paid once, when the first match scene is built.
#include <benchmark/benchmark.h>

#include "content/sounds/match_sound_clips.h"

namespace {
void BM_SynthesiseMatchSounds(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(MatchSoundClips::Synthesise());
}
BENCHMARK(BM_SynthesiseMatchSounds)->Unit(benchmark::kMillisecond);
}  // namespace
