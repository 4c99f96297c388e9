// The match frame with the player's figure running back and forth along its baseline while its
// upper-body swing (attack 3, layer 1 over the run) blends with the run: the whole headless
// frame, and the figure's own parts. Both report heap allocations per frame; the goal is 0.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/alloc_counter.h"
#include "bench/bench_support.h"
#include "content/content.h"
#include "core/game_model.h"
#include "platform/animation/animation.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "players/player_figure.h"
#include "players/figure_settings.h"

namespace {
// A match past its set-up with the figure running and swinging at once.
Animation* SetUpRunningFigure() {
    BenchSupport::LoadMatch(120);
    Engine& e = Engine::Get();
    Animation* anim = GameModel::Player ? GameModel::Player->_animation : nullptr;
    if (!anim) return nullptr;
    Input::SetVirtualAxis("Horizontal", 1.0f);
    for (int i = 0; i < 30; ++i) e.Frame(1.0f / 60.0f);  // into the run
    // Looping here only, so the blend holds for as long as the benchmark runs.
    anim->GetState(FigureSettings::playerAttack03Animation)->wrapMode = WrapMode::Loop;
    anim->CrossFade(FigureSettings::playerAttack03Animation);
    for (int i = 0; i < 30; ++i) e.Frame(1.0f / 60.0f);  // caches warm
    return anim;
}

void Report(benchmark::State& state, std::size_t before, Animation* anim) {
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocCounter::Count() - before) / static_cast<double>(state.iterations());
    state.counters["run_playing"] = anim->IsPlaying(FigureSettings::playerRun01Animation) ? 1 : 0;
    state.counters["swing_playing"] = anim->IsPlaying(FigureSettings::playerAttack03Animation) ? 1 : 0;
}

void BM_MatchFrame_FigureRunningAndSwinging(benchmark::State& state) {
    Animation* anim = SetUpRunningFigure();
    if (!anim) {
        state.SkipWithError("no player figure");
        return;
    }
    Engine& e = Engine::Get();
    int frame = 0;
    std::size_t before = AllocCounter::Count();
    for (auto _ : state) {
        // Back and forth along the baseline, a second each way.
        if (++frame % 60 == 0) Input::SetVirtualAxis("Horizontal", (frame / 60) % 2 ? -1.0f : 1.0f);
        e.Frame(1.0f / 60.0f);
    }
    Report(state, before, anim);
    Input::Reset();
    e.Reset();
}
BENCHMARK(BM_MatchFrame_FigureRunningAndSwinging);

// The figure's animation alone: 22 bones, run on layer 0 and the swing on layer 1.
void BM_FigureAnimation_RunAndSwingBlending(benchmark::State& state) {
    Animation* anim = SetUpRunningFigure();
    if (!anim) {
        state.SkipWithError("no player figure");
        return;
    }
    std::size_t before = AllocCounter::Count();
    for (auto _ : state) anim->Animate(1.0f / 60.0f);
    Report(state, before, anim);
    Input::Reset();
    Engine::Get().Reset();
}
BENCHMARK(BM_FigureAnimation_RunAndSwingBlending);
}  // namespace
