// The swing cue's look-ahead while a ball comes toward the player: the time the shot controller's
// frame takes (ring and buttons worked out from the ball's predicted flight), the chain steps its
// predictions take (on average and in the dearest frame), and its heap allocations, per frame in
// which a ball comes. The autoplay bot plays the player's side, so the figure runs and the balls
// are real rallies: the machine's balls in training, the opponent's from the far baseline in a
// quick match. And the where-to-stand mark's spot, worked out once a flight as the ball leaves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/alloc_counter.h"
#include "content/content.h"
#include "core/game_model.h"
#include "core/match_format.h"
#include "core/tennis_ball.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "platform/transform.h"
#include "players/autoplay_bot.h"
#include "players/player_figure.h"
#include "players/player_shots.h"
#include "players/stand_spot.h"
#include "services/match_recorder.h"
#include "ui/training_session.h"

namespace {
constexpr float kDt = 1.0f / 60.0f;

bool BallComing() {
    const TennisGameState s = GameModel::TennisGameState;
    const TennisBall* ball = TennisBall::Instance;
    return ball && !GameModel::PlayerWasLastToServe && s != TennisGameState::RoundOver &&
           s != TennisGameState::PlayerServe && s != TennisGameState::OpponentServe &&
           ball->action() != &TennisBall::ActionNone;
}

void LoadScene(TennisGameMode mode, uint32_t seed) {
    Log::SetEcho(false);
    PlayerPrefs::OpenInMemory();
    RegisterContent();
    AutoplayBot::Enabled = true;
    Engine& e = Engine::Get();
    e.Reset();
    Random::InitState(seed);
    GameModel::StartedFromGameScene = false;
    GameModel::TennisGameMode = mode;
    if (mode == TennisGameMode::QuickMatch) MatchFormat::ApplyQuickMatch(QuickMatchType::ThreeFullSets);
    e.LoadSceneNow("GameTennis");
}

// Each iteration runs the match on to its next frame with a ball coming and times the shot
// controller's own step there once more (the cue is all of its work while no press is made).
void MeasureCue(benchmark::State& state, TennisGameMode mode) {
    TrainingSession::BallsPerSession = 100000;
    uint32_t seed = 7;
    LoadScene(mode, seed);
    Engine& e = Engine::Get();
    AllocCounter::Classifying classifying;
    double frameSeconds = 0, peakSeconds = 0;
    long long steps = 0, peakSteps = 0;
    std::size_t allocs = 0;
    int framesSinceBall = 0;
    for (auto _ : state) {
        PlayerShots* attack = nullptr;
        do {
            e.Frame(kDt);
            // A long stretch without a ball (the match over): a new one from the next seed.
            if (++framesSinceBall > 60 * 30) LoadScene(mode, ++seed), framesSinceBall = 0;
            attack = GameModel::Player ? GameModel::Player->PlayerAttack : nullptr;
        } while (!attack || !BallComing());
        framesSinceBall = 0;
        const long long stepsBefore = TennisBall::predictionSteps;
        const std::size_t allocsBefore = AllocCounter::OwnCount();
        const auto start = std::chrono::steady_clock::now();
        attack->Update();
        const auto end = std::chrono::steady_clock::now();
        allocs += AllocCounter::OwnCount() - allocsBefore;
        steps += TennisBall::predictionSteps - stepsBefore;
        peakSteps = std::max(peakSteps, TennisBall::predictionSteps - stepsBefore);
        const double seconds = std::chrono::duration<double>(end - start).count();
        frameSeconds += seconds;
        peakSeconds = std::max(peakSeconds, seconds);
        state.SetIterationTime(seconds);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cue_us_per_frame"] = frameSeconds / n * 1e6;
    state.counters["cue_us_peak"] = peakSeconds * 1e6;
    state.counters["chain_steps_per_frame"] = static_cast<double>(steps) / n;
    state.counters["chain_steps_peak"] = static_cast<double>(peakSteps);
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / n;
    e.Reset();
    AutoplayBot::Enabled = false;
}

void BM_SwingCue_TrainingBallsComing(benchmark::State& state) { MeasureCue(state, TennisGameMode::Training); }
BENCHMARK(BM_SwingCue_TrainingBallsComing)->Iterations(6000)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SwingCue_MatchBallsComing(benchmark::State& state) { MeasureCue(state, TennisGameMode::QuickMatch); }
BENCHMARK(BM_SwingCue_MatchBallsComing)->Iterations(6000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The spot for the machine's first ball, from the frame after its stroke.
void BM_StandSpot_AsTheBallLeaves(benchmark::State& state) {
    LoadScene(TennisGameMode::Training, 7);
    AutoplayBot::Enabled = false;
    Engine& e = Engine::Get();
    const int machine = MatchRecorder::HitCount("machine");
    for (int i = 0; i < 600 && MatchRecorder::HitCount("machine") == machine; ++i) e.Frame(kDt);
    e.Frame(kDt);
    const TennisBall* ball = TennisBall::Instance;
    const Transform* figure = GameModel::PlayerTransform;
    if (!ball || !figure || MatchRecorder::HitCount("machine") == machine) {
        state.SkipWithError("no ball from the machine");
        return;
    }
    AllocCounter::Classifying classifying;
    const long long stepsBefore = TennisBall::predictionSteps;
    const std::size_t allocsBefore = AllocCounter::OwnCount();
    for (auto _ : state) benchmark::DoNotOptimize(StandSpot::Best(*ball, figure->position(), 6.0f, kDt));
    const double n = static_cast<double>(state.iterations());
    state.counters["chain_steps"] = static_cast<double>(TennisBall::predictionSteps - stepsBefore) / n;
    state.counters["allocs"] = static_cast<double>(AllocCounter::OwnCount() - allocsBefore) / n;
    e.Reset();
}
BENCHMARK(BM_StandSpot_AsTheBallLeaves)->Unit(benchmark::kMicrosecond);
}  // namespace
