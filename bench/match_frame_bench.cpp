// One headless frame of "GameTennis" with the match flow running, and the preference store.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/alloc_counter.h"
#include "bench/bench_support.h"
#include "content/content.h"
#include "core/game_model.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/player_prefs.h"

namespace {
using BenchSupport::OpenBenchPrefs;

void BM_MatchFrameHeadless(benchmark::State& state) {
    BenchSupport::LoadMatch(120);
    Engine& e = Engine::Get();
    std::size_t before = AllocCounter::Count();
    for (auto _ : state) e.Frame(1.0f / 60.0f);
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocCounter::Count() - before) / static_cast<double>(state.iterations());
    e.Reset();
}
BENCHMARK(BM_MatchFrameHeadless);

void BM_PrefsGetFloat(benchmark::State& state) {
    OpenBenchPrefs();
    PlayerPrefs::SetFloat("GOLD", 10.0f);
    for (auto _ : state) benchmark::DoNotOptimize(GameModel::Gold());
}
BENCHMARK(BM_PrefsGetFloat);

void BM_PrefsSetFloat(benchmark::State& state) {
    OpenBenchPrefs();
    float v = 0;
    for (auto _ : state) GameModel::SetGold(v += 1.0f);
}
BENCHMARK(BM_PrefsSetFloat);
}  // namespace
