// A whole one-short-set match played by the autoplay bot, headless: how many times faster than
// real time it runs, and how many heap allocations a frame makes while the ball is in play --
// in all, and in the frames where no object comes or goes (the goal there is none).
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
#include "platform/time.h"
#include "platform/transform.h"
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
    Application::drawsFrames = false;  // as the headless game runs
    double sceneSeconds = 0, wallSeconds = 0;
    double rallyFrames = 0, rallyAllocs = 0, framesWithAllocs = 0;
    double steadyFrames = 0, steadyAllocs = 0, eventAllocs = 0;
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
            const size_t a = AllocCounter::OwnCount();
            const unsigned long long hierarchy = Transform::HierarchyVersion();
            const TennisGameState phase = GameModel::TennisGameState;
            e.Frame(1.0f / 60.0f);
            if (rally) {
                rallyFrames += 1;
                const size_t n = AllocCounter::OwnCount() - a;
                rallyAllocs += static_cast<double>(n);
                framesWithAllocs += n > 0 ? 1 : 0;
                // A stroke makes its trajectory and effects, a point end its banner and clears
                // the court: frames in which objects come or go or the point's phase changes may
                // allocate; the frames of flight between them must not.
                if (Transform::HierarchyVersion() == hierarchy && GameModel::TennisGameState == phase) {
                    steadyFrames += 1;
                    steadyAllocs += static_cast<double>(n);
                } else {
                    eventAllocs += static_cast<double>(n);
                }
            }
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        sceneSeconds += Time::timeSinceLevelLoad;
    }
    const double strokes = static_cast<double>(MatchRecorder::HitCount("player") + MatchRecorder::HitCount("opponent"));
    state.counters["x_real_time"] = wallSeconds > 0 ? sceneSeconds / wallSeconds : 0;
    state.counters["match_scene_s"] = sceneSeconds / static_cast<double>(state.iterations());
    state.counters["allocs_per_rally_frame"] = rallyFrames > 0 ? rallyAllocs / rallyFrames : 0;
    state.counters["rally_frames_allocating"] = rallyFrames > 0 ? framesWithAllocs / rallyFrames : 0;
    // The goal: none at all in a frame of flight where nothing comes or goes.
    state.counters["allocs_per_flight_frame"] = steadyFrames > 0 ? steadyAllocs / steadyFrames : 0;
    state.counters["flight_share_of_rally"] = rallyFrames > 0 ? steadyFrames / rallyFrames : 0;
    // What strokes and point ends make, per stroke.
    state.counters["event_allocs_per_stroke"] = strokes > 0 ? eventAllocs / strokes : 0;
    state.counters["strokes_per_match"] = strokes / static_cast<double>(state.iterations());
    // The process's peak memory: the headless game's own figure when this runs alone
    // (--benchmark_filter=BM_WholeMatchHeadless).
    state.counters["peak_rss_mb"] = PeakRssMb();
    AutoplayBot::Enabled = false;
    Application::drawsFrames = true;
    Engine::Get().Reset();
}
BENCHMARK(BM_WholeMatchHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
