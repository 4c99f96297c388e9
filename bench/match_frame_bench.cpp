// One headless frame of "GameTennis" with the match flow running, and the preference store.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/alloc_counter.h"
#include "bench/bench_support.h"
#include "content/content.h"
#include "core/game_model.h"
#include "platform/engine.h"
#include "platform/frame_stats_log.h"
#include "platform/game_object.h"
#include "platform/render/render_backend.h"
#include "platform/log.h"
#include "platform/player_prefs.h"

namespace {
using BenchSupport::OpenBenchPrefs;

void BM_MatchFrameHeadless(benchmark::State& state) {
    BenchSupport::LoadMatch(120);
    Engine& e = Engine::Get();
    AllocCounter::Classifying classifying;
    std::size_t before = AllocCounter::OwnCount();
    for (auto _ : state) e.Frame(1.0f / 60.0f);
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocCounter::OwnCount() - before) / static_cast<double>(state.iterations());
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

namespace {
class Idle : public Component {
public:
    void Update() override { ++ticks; }
    int ticks = 0;
};

// A settled scene of 800 components, half of them on inactive objects that never start: a frame
// costs what the active ones do, however many wait inactive (starts are queued, not looked
// for, and each pass walks only the components with that hook).
void BM_FrameWithManyInactiveComponents(benchmark::State& state) {
    Log::SetEcho(false);
    Engine& e = Engine::Get();
    e.Reset();
    e.RegisterScene("BenchManyInactive", [] {
        for (int i = 0; i < 800; ++i) {
            GameObject* o = GameObject::Create("Idle");
            o->AddComponent<Idle>();
            if (i % 2) o->SetActive(false);
        }
    });
    e.LoadSceneNow("BenchManyInactive");
    for (int i = 0; i < 3; ++i) e.Frame(1.0f / 60.0f);
    AllocCounter::Classifying classifying;
    const std::size_t before = AllocCounter::OwnCount();
    for (auto _ : state) e.Frame(1.0f / 60.0f);
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocCounter::OwnCount() - before) / static_cast<double>(state.iterations());
    e.Reset();
}
BENCHMARK(BM_FrameWithManyInactiveComponents);

// Recording one frame of the --stats readout: fixed storage, nothing allocated.
void BM_FrameStatsLogRecord(benchmark::State& state) {
    FrameStatsLog log;
    FrameStats drawn{40, 60, 9000};
    AllocCounter::Classifying classifying;
    const std::size_t before = AllocCounter::OwnCount();
    for (auto _ : state) {
        log.BeginFrame();
        log.EndFrame(&drawn);
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocCounter::OwnCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameStatsLogRecord);
}  // namespace
