// One frame of a flying ball in "GameTennis": the flight step along its chain plus the physics
// step, headless. Reports heap allocations per frame (the goal is zero while the ball flies).
#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/alloc_counter.h"
#include "bench/bench_support.h"
#include "content/content.h"
#include "core/ball_trajectory.h"
#include "core/game_model.h"
#include "core/tennis_ball.h"
#include "core/tennis_court_visuals.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/physics_world.h"
#include "platform/player_prefs.h"

namespace {
// Bullet allocates through its own hook, not operator new: count those too. The hook keeps
// malloc and free, so blocks from before it was set are freed correctly.
std::atomic<std::size_t> g_bulletAllocs{0};
void* CountingBulletAlloc(size_t n) {
    g_bulletAllocs.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n);
}
void BulletFree(void* p) { std::free(p); }
[[maybe_unused]] const bool g_hooked = [] {
    btAlignedAllocSetCustom(&CountingBulletAlloc, &BulletFree);
    return true;
}();

// A chain that circles the court at racket height, long enough for every timed frame: the ball
// stays in flight (and out of the out judgement's reach) the whole run.
BallTrajectory* CircleChain(int points) {
    GameObject* root = GameObject::Create("BenchChain");
    auto* t = root->AddComponent<BallTrajectory>();
    t->PointOfFirstBounce = points + 10;
    t->Points.reserve(static_cast<size_t>(points));
    for (int i = 0; i < points; ++i) {
        float a = static_cast<float>(i) * 0.05f;
        GameObject* p = GameObject::Create("P", root->transform());
        p->transform()->SetPosition({5.0f * std::cos(a), 1.5f, 5.0f * std::sin(a)});
        t->Points.push_back(p->transform());
    }
    return t;
}

void BM_FlyingBallFrame(benchmark::State& state) {
    BenchSupport::LoadMatch(30);  // past set-up and the first serve
    Engine& e = Engine::Get();
    TennisBall* ball = TennisBall::Instance;
    ball->transform()->SetParent(TennisCourtVisuals::Instance->transform(), true);
    ball->transform()->SetPosition({5, 1.5f, 0});
    GameModel::TennisGameState = TennisGameState::BallFlyToOpponent;
    ball->OnPlayerHitBall(nullptr, CircleChain(static_cast<int>(state.max_iterations) + 200), 1.0f);
    for (int i = 0; i < 60; ++i) e.Frame(1.0f / 60.0f);  // past the first points and the 0.6 s mark

    const int stepsBefore = PhysicsWorld::Get().stepCount();
    const std::size_t before = AllocCounter::Count();
    const std::size_t bulletBefore = g_bulletAllocs.load();
    for (auto _ : state) e.Frame(1.0f / 60.0f);
    const std::size_t allocs = AllocCounter::Count() - before;
    state.counters["bullet_allocs_per_frame"] =
        static_cast<double>(g_bulletAllocs.load() - bulletBefore) / static_cast<double>(state.iterations());
    const bool flying = ball->action() == &TennisBall::ActionFlyAlongTrajectory;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
    state.counters["physics_steps_per_frame"] =
        static_cast<double>(PhysicsWorld::Get().stepCount() - stepsBefore) / static_cast<double>(state.iterations());
    if (!flying) state.SkipWithError("the ball stopped flying during the run");
    e.Reset();
}
BENCHMARK(BM_FlyingBallFrame)->Iterations(3000);

// The physics step alone with the free ball bouncing on the court.
void BM_FreeBallPhysicsStep(benchmark::State& state) {
    Log::SetEcho(false);
    RegisterContent();
    Engine& e = Engine::Get();
    e.Reset();
    e.LoadSceneNow("GameTennis");
    for (int i = 0; i < 30; ++i) e.Frame(1.0f / 60.0f);
    TennisBall* ball = TennisBall::Instance;
    ball->transform()->SetParent(TennisCourtVisuals::Instance->transform(), true);
    ball->transform()->SetPosition({0, 3, 5});
    ball->_oldPos = ball->transform()->position();
    GameModel::TennisGameState = TennisGameState::RoundOver;  // contacts decide nothing here
    ball->EnableRigidbodyPhysics();
    PhysicsWorld& w = PhysicsWorld::Get();
    const std::size_t before = AllocCounter::Count();
    const std::size_t bulletBefore = g_bulletAllocs.load();
    for (auto _ : state) w.OnPhysicsStep(0.02f);
    state.counters["bullet_allocs_per_step"] =
        static_cast<double>(g_bulletAllocs.load() - bulletBefore) / static_cast<double>(state.iterations());
    state.counters["allocs_per_step"] =
        static_cast<double>(AllocCounter::Count() - before) / static_cast<double>(state.iterations());
    e.Reset();
}
BENCHMARK(BM_FreeBallPhysicsStep)->Iterations(2000);
}  // namespace
