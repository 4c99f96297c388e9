// Rendering cost under SDL's offscreen driver (Mesa llvmpipe here): one frame of a scene at
// 1280x720 (median of 300 frames, with its draw calls), start-up to the first presented frame,
// and the CPU side of collecting and batching a frame.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/alloc_counter.h"
#include "content/content.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input/null_input.h"
#include "platform/log.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/gl_renderer.h"
#include "platform/render/render_view.h"
#include "platform/render/render_world.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_renderer.h"
#include "platform/window/window.h"
#include "scenery/rain_controller.h"
#include "scenery/tennis_background.h"
#include "ui/match_hint_card.h"

namespace {
using Clock = std::chrono::steady_clock;

struct Offscreen {
    Window window;
    std::unique_ptr<GlRenderer> renderer;
    UiRenderer ui;  // the interface, drawn as in the game
    bool Open(int msaa, std::string& error) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_Init(SDL_INIT_EVENTS) != 0) return error = SDL_GetError(), false;
        Screen::Reset(1280, 720);
        WindowOptions o;
        o.vsync = false;
        bool noDisplay = false;
        if (!window.Open(o, error, noDisplay)) return false;
        renderer = std::make_unique<GlRenderer>(&window, msaa);
        if (!renderer->Init()) return error = "shaders", false;
        if (ui.Init()) renderer->SetOverlay(&ui);
        Engine::Get().AddSystem(renderer.get());
        return true;
    }
    ~Offscreen() {
        if (renderer) Engine::Get().RemoveSystem(renderer.get());
        Engine::Get().Reset();
        if (renderer) renderer->SetOverlay(nullptr);
        ui.Release();
        renderer.reset();
        window.Close();
        SDL_Quit();
    }
};

// `afterLoad` may change the loaded scene before the frames are timed.
void FrameTime(benchmark::State& state, const char* scene, void (*afterLoad)() = nullptr) {
    Log::SetEcho(false);
    RegisterContent();
    Offscreen gl;
    std::string error;
    if (!gl.Open(static_cast<int>(state.range(0)), error)) {
        state.SkipWithError(("no offscreen GL: " + error).c_str());
        return;
    }
    if (!Engine::Get().LoadSceneNow(scene)) {
        state.SkipWithError("scene not registered");
        return;
    }
    if (afterLoad) {
        Engine::Get().Frame(1.0f / 60.0f);
        afterLoad();
    }
    for (int i = 0; i < 30; ++i) Engine::Get().Frame(1.0f / 60.0f);  // past start-up work
    if (!Camera::main()) {
        state.SkipWithError("the scene has no main camera");
        return;
    }
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(state.max_iterations));
    AllocCounter::Classifying classifying;
    const std::size_t allocsBefore = AllocCounter::Count(), ownBefore = AllocCounter::OwnCount();
    for (auto _ : state) {
        auto t0 = Clock::now();
        Engine::Get().Frame(1.0f / 60.0f);
        glFinish();  // count the rasterising, not just the submission
        double s = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(s);
        ms.push_back(s * 1000.0);
    }
    const std::size_t allocs = AllocCounter::Count() - allocsBefore, own = AllocCounter::OwnCount() - ownBefore;
    std::sort(ms.begin(), ms.end());
    // Our own heap allocations per drawn frame, and all of them: the driver's C++ shader
    // compiler allocates as it builds a variant the first time some effect shows.
    state.counters["allocs_per_frame"] = static_cast<double>(own) / static_cast<double>(ms.size());
    state.counters["all_allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(ms.size());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
    state.counters["draw_calls"] = gl.renderer->lastFrame().drawCalls;
    state.counters["instances"] = gl.renderer->lastFrame().instances;
    state.counters["triangles"] = gl.renderer->lastFrame().triangles;
    state.counters["msaa"] = gl.renderer->msaaSamples();
    state.counters["ui_draw_calls"] = gl.ui.drawCalls();
    state.counters["ui_quads"] = static_cast<double>(gl.ui.quadCount());
}

void BM_FrameCourtPreview(benchmark::State& state) { FrameTime(state, "CourtPreview"); }
void BM_FrameGameTennis(benchmark::State& state) { FrameTime(state, "GameTennis"); }
// The argument is the multisampling: 0 as the game runs by default, 4 on request.
BENCHMARK(BM_FrameCourtPreview)->Arg(0)->Arg(4)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameGameTennis)->Arg(0)->Arg(4)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the first match's hint card adds to the frame: the same waiting-to-serve frame with the
// card up and closed on alternate frames of one run, so a busy machine slows both alike.
// Counters: the median of each and their difference.
void BM_FrameHintCard(benchmark::State& state) {
    Log::SetEcho(false);
    RegisterContent();
    Offscreen gl;
    std::string error;
    if (!gl.Open(0, error)) {
        state.SkipWithError(("no offscreen GL: " + error).c_str());
        return;
    }
    if (!Engine::Get().LoadSceneNow("GameTennis")) {
        state.SkipWithError("scene not registered");
        return;
    }
    for (int i = 0; i < 30; ++i) Engine::Get().Frame(1.0f / 60.0f);
    GameObject* holder = GameObject::Find("MatchHintCard");
    MatchHintCard* hints = holder ? holder->GetComponent<MatchHintCard>() : nullptr;
    if (!hints || !hints->shown()) {
        state.SkipWithError("no hint card up");
        return;
    }
    std::vector<double> up, closed;
    up.reserve(static_cast<size_t>(state.max_iterations));
    closed.reserve(static_cast<size_t>(state.max_iterations));
    bool shown = true;
    for (auto _ : state) {
        hints->_card->SetActive(shown);
        auto t0 = Clock::now();
        Engine::Get().Frame(1.0f / 60.0f);
        glFinish();
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(s);
        (shown ? up : closed).push_back(s * 1000.0);
        shown = !shown;
    }
    auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    const double a = median(up), b = median(closed);
    state.counters["card_up_ms"] = a;
    state.counters["card_closed_ms"] = b;
    state.counters["card_ms"] = a - b;
}
BENCHMARK(BM_FrameHintCard)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);

// The match before each background (the second argument), in the rain: the heaviest frames.
void BM_FrameGameTennisBackground(benchmark::State& state) {
    TennisBackground::SelectIndex(static_cast<int>(state.range(1)));
    FrameTime(state, "GameTennis", [] {
        if (GameObject* rain = GameObject::Find("Rain")) rain->GetComponent<RainController>()->StartActionRain();
    });
}
BENCHMARK(BM_FrameGameTennisBackground)
    ->ArgsProduct({{0}, benchmark::CreateDenseRange(0, 9, 1)})
    ->Iterations(120)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// From nothing to the main menu's first frame: SDL, window and context, shaders, the scene,
// one frame drawn and finished. Counters: the window with its context alone (when the game
// shows its first frame of one colour) and the menu's first frame, in milliseconds.
void BM_StartupToFirstFrame(benchmark::State& state) {
    Log::SetEcho(false);
    RegisterContent();
    double windowMs = 0, menuMs = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        {
            Offscreen gl;
            std::string error;
            if (!gl.Open(0, error)) {
                state.SkipWithError(("no offscreen GL: " + error).c_str());
                return;
            }
            windowMs += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            Engine::Get().LoadSceneNow("MainMenu");
            Engine::Get().Frame(1.0f / 60.0f);
            glFinish();
            const double s = std::chrono::duration<double>(Clock::now() - t0).count();
            menuMs += s * 1000.0;
            state.SetIterationTime(s);
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["window_ms"] = windowMs / n;
    state.counters["menu_frame_ms"] = menuMs / n;
}
BENCHMARK(BM_StartupToFirstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// The CPU side alone: collect, sort and batch the court preview's draws.
void BM_BuildDrawList(benchmark::State& state) {
    Log::SetEcho(false);
    RegisterContent();
    Engine::Get().Reset();
    Engine::Get().LoadSceneNow("CourtPreview");
    Camera* cam = Camera::main();
    if (!cam) {
        state.SkipWithError("no camera");
        return;
    }
    DrawList list;
    list.Reserve(1024);
    const RenderView view = cam->MakeView(16.0f / 9.0f);
    for (auto _ : state) {
        RenderWorld::Get().BuildDrawList(view, list);
        benchmark::DoNotOptimize(list.batches().data());
    }
    state.counters["batches"] = static_cast<double>(list.batches().size());
    state.counters["items"] = static_cast<double>(list.items().size());
    Engine::Get().Reset();
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);
}  // namespace
