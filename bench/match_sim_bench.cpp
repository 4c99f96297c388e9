// A whole one-short-set match played by the autoplay bot, headless: how many times faster than
// real time it runs, and how many heap allocations a frame makes while the ball is in play.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>

#include "bench/alloc_counter.h"
#include "content/content.h"
#include "core/game_model.h"
#include "core/match_format.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "platform/render/particle_system.h"
#include "platform/time.h"
#include "players/autoplay_bot.h"
#include "services/match_recorder.h"

namespace {
double PeakRssMb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void BM_WholeMatchHeadless(benchmark::State& state) {
    Log::SetEcho(false);
    PlayerPrefs::OpenInMemory();
    RegisterContent();
    AutoplayBot::Enabled = true;
    ParticleSystem::simulate = false;  // as the headless game runs
    double sceneSeconds = 0, wallSeconds = 0;
    double rallyFrames = 0, rallyAllocs = 0, framesWithAllocs = 0;
    AllocCounter::Classifying classifying;
    uint32_t seed = 1;
    for (auto _ : state) {
        Engine& e = Engine::Get();
        e.Reset();
        Random::InitState(seed++);
        GameModel::StartedFromGameScene = false;
        GameModel::TennisGameMode = TennisGameMode::QuickMatch;
        MatchFormat::ApplyQuickMatch(QuickMatchType::OneShortSet);
        int over = MatchRecorder::MatchOverCount();
        e.LoadSceneNow("GameTennis");
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 60 * 3000 && MatchRecorder::MatchOverCount() == over; ++i) {
            const bool rally = GameModel::TennisGameState == TennisGameState::BallFlyToOpponent ||
                               GameModel::TennisGameState == TennisGameState::BallFlyToPlayer;
            size_t a = AllocCounter::OwnCount();
            e.Frame(1.0f / 60.0f);
            if (rally) {
                rallyFrames += 1;
                size_t n = AllocCounter::OwnCount() - a;
                rallyAllocs += static_cast<double>(n);
                framesWithAllocs += n > 0 ? 1 : 0;
            }
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        sceneSeconds += Time::timeSinceLevelLoad;
    }
    state.counters["x_real_time"] = wallSeconds > 0 ? sceneSeconds / wallSeconds : 0;
    state.counters["match_scene_s"] = sceneSeconds / static_cast<double>(state.iterations());
    state.counters["allocs_per_rally_frame"] = rallyFrames > 0 ? rallyAllocs / rallyFrames : 0;
    // Strokes make a new trajectory object; the frames in between should make nothing.
    state.counters["rally_frames_allocating"] = rallyFrames > 0 ? framesWithAllocs / rallyFrames : 0;
    state.counters["strokes_per_match"] =
        static_cast<double>(MatchRecorder::HitCount("player") + MatchRecorder::HitCount("opponent")) /
        static_cast<double>(state.iterations());
    // The process's peak memory: the headless game's own figure when this runs alone
    // (--benchmark_filter=BM_WholeMatchHeadless).
    state.counters["peak_rss_mb"] = PeakRssMb();
    AutoplayBot::Enabled = false;
    ParticleSystem::simulate = true;
    Engine::Get().Reset();
}
BENCHMARK(BM_WholeMatchHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
