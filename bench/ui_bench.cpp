// The CPU side of the match interface: laying out and batching the HUD with the banner up
// (glyphs already baked), and frames in which fingers land on and leave it, with the heap
// allocations each makes.
#include <benchmark/benchmark.h>

#include "bench/alloc_counter.h"
#include "content/content.h"
#include "core/game_model.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_batcher.h"
#include "platform/ui/ui_mesh.h"
#include "platform/ui/ui_quad_grouping.h"

namespace {
void StartMatchWithBanner() {
    Log::SetEcho(false);
    RegisterContent();
    Screen::Reset(1280, 720);
    Engine& e = Engine::Get();
    e.Reset();
    e.LoadSceneNow("GameTennis");
    for (int i = 0; i < 60; ++i) e.Frame(1.0f / 60.0f);
    GameModel::TennisGameScoring->AddPointPlayer1();
    GameModel::OnTennisScoreChangeInvoke();
    for (int i = 0; i < 20; ++i) e.Frame(1.0f / 60.0f);
}

void BM_UiBatchMatchHud(benchmark::State& state) {
    StartMatchWithBanner();
    UiMesh mesh;
    UiBatcher::Build(mesh);  // bakes the glyphs and paints the pictures met for the first time
    const std::size_t before = AllocCounter::Count();
    for (auto _ : state) {
        UiBatcher::Build(mesh);
        benchmark::DoNotOptimize(mesh.vertices().data());
    }
    state.counters["allocs_per_build"] =
        static_cast<double>(AllocCounter::Count() - before) / static_cast<double>(state.iterations());
    state.counters["quads"] = static_cast<double>(mesh.quadCount());
    Engine::Get().Reset();
}
BENCHMARK(BM_UiBatchMatchHud)->Unit(benchmark::kMicrosecond);

// Regrouping that HUD's quads by shader for the renderer, and the runs (draw calls) it leaves.
void BM_UiGroupMatchHud(benchmark::State& state) {
    StartMatchWithBanner();
    UiMesh mesh;
    UiBatcher::Build(mesh);
    UiQuadGrouping grouping;
    grouping.Group(mesh.vertices());  // sizes its buffers once
    const std::size_t before = AllocCounter::Count();
    for (auto _ : state) {
        grouping.Group(mesh.vertices());
        benchmark::DoNotOptimize(grouping.quads().data());
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocCounter::Count() - before) / static_cast<double>(state.iterations());
    state.counters["quads"] = static_cast<double>(mesh.quadCount());
    state.counters["runs_as_laid_out"] = UiQuadGrouping::Runs(mesh.vertices());
    state.counters["runs_grouped"] = UiQuadGrouping::Runs(grouping.quads());
    Engine::Get().Reset();
}
BENCHMARK(BM_UiGroupMatchHud)->Unit(benchmark::kMicrosecond);

// A frame in which a finger lands on the joystick's area and another is lifted elsewhere.
void BM_UiPointerFrame(benchmark::State& state) {
    StartMatchWithBanner();
    Engine& e = Engine::Get();
    const std::size_t before = AllocCounter::Count();
    for (auto _ : state) {
        Input::TouchDown(0, {150, 150});
        Input::TouchUp(1, {900, 500});
        e.Frame(1.0f / 60.0f);
        Input::TouchUp(0, {150, 150});
        e.Frame(1.0f / 60.0f);
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocCounter::Count() - before) / static_cast<double>(state.iterations() * 2);
    Engine::Get().Reset();
}
BENCHMARK(BM_UiPointerFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
