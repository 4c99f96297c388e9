// A figure-sized skeleton (21 bones) with two clips blending: the animation pass alone, and a
// whole headless engine frame around it. Both report heap allocations per frame; the goal is 0.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/alloc_counter.h"
#include "platform/animation/animation.h"
#include "platform/animation/animation_system.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace {

// Parents come before their children, which SetUpFigure needs when it looks each parent up. The
// root and hips make 2 paths, the spine up to the head 5, and each side 7: 2 + 5 + 14 = 21. The
// list is built on the first call and shared afterwards.
const std::vector<std::string>& BonePaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> p;
        std::string hips = "b_Bip/b_Hips";
        p.push_back("b_Bip");
        p.push_back(hips);
        std::string spine = hips;
        // Each += lengthens the same string, so every bone hangs below the one before it:
        // b_Bip/b_Hips/b_Spine, then b_Bip/b_Hips/b_Spine/b_Spine1.
        for (const char* b : {"b_Spine", "b_Spine1", "b_Spine2", "b_Neck", "b_Head"}) p.push_back(spine += std::string("/") + b);
        const std::string chest = hips + "/b_Spine/b_Spine1/b_Spine2";
        for (const char* side : {"Left", "Right"}) {
            std::string arm = chest;
            for (const char* b : {"Clav", "Arm", "ForeArm", "Hand"}) p.push_back(arm += "/b_" + std::string(side) + b);
            std::string leg = hips;
            for (const char* b : {"Thigh", "Calf", "Foot"}) p.push_back(leg += "/b_" + std::string(side) + b);
        }
        return p;
    }();
    return paths;
}

std::shared_ptr<AnimationClip> MakeClip(const char* name, float length, float amplitude, WrapMode wrap) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->wrapMode = wrap;
    const auto& paths = BonePaths();
    for (size_t i = 0; i < paths.size(); ++i)
        for (int k = 0; k <= 4; ++k) {
            // Five evenly spaced keys, both ends included: a length of 0.8 puts them at 0, 0.2,
            // 0.4, 0.6 and 0.8.
            float t = length * static_cast<float>(k) / 4.0f;
            // The sign runs -, +, -, +, -, so the first and last keys are equal and a looping clip
            // repeats without a jump. The last factor cycles through 1, 2 and 3 over the bones:
            // amplitude 25 gives swings of 25, 50 and 75.
            float swing = amplitude * ((k % 2) ? 1.0f : -1.0f) * static_cast<float>(1 + i % 3);
            clip->AddEulerKey(paths[i], t, Vector3(swing, 0.5f * swing, 0.0f), CurveInterpolation::Smooth);
        }
    for (int k = 0; k <= 4; ++k)
        clip->AddPositionKey("b_Bip/b_Hips", length * static_cast<float>(k) / 4.0f,
                             Vector3(0.0f, 1.0f + 0.05f * static_cast<float>(k % 2), 0.0f));
    return clip;
}

// Builds the figure in a fresh scene with "Run" and "Swing" both at weight 0.5.
Animation* SetUpFigure() {
    Log::SetEcho(false);
    // The benchmark library may call a benchmark function more than once, so each call starts by
    // resetting the shared engine.
    Engine::Get().Reset();
    Engine::Get().RegisterScene("AnimationBench", [] {});
    Engine::Get().LoadSceneNow("AnimationBench");
    GameObject* figure = GameObject::Create("Player");
    for (const std::string& path : BonePaths()) {
        size_t slash = path.rfind('/');
        // A path without a slash is the root bone and hangs from the figure itself. For the
        // others, the part before the last slash names a bone made earlier in this loop.
        Transform* parent = slash == std::string::npos ? figure->transform() : figure->transform()->Find(path.substr(0, slash));
        GameObject::Create(path.substr(slash == std::string::npos ? 0 : slash + 1), parent);
    }
    auto* anim = figure->AddComponent<Animation>();
    anim->playAutomatically = false;
    anim->AddClip(MakeClip("Run", 0.8f, 25.0f, WrapMode::Loop), "Run");
    anim->AddClip(MakeClip("Swing", 1.2f, 60.0f, WrapMode::PingPong), "Swing");
    anim->Blend("Run", 0.5f, 0.0f);
    anim->Blend("Swing", 0.5f, 0.0f);
    return anim;
}

// Expects the count read just before the timed loop and has to be called right after it, or other
// allocations are charged to the frames. The division keeps fractions: 3 allocations in 1000
// iterations show as 0.003.
void ReportAllocations(benchmark::State& state, std::size_t before) {
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(AllocCounter::Count() - before) / static_cast<double>(state.iterations()));
}

void BM_AnimationPass_TwoClipsBlending(benchmark::State& state) {
    Animation* anim = SetUpFigure();
    AnimationSystem& system = AnimationSystem::Get();
    system.OnAnimate(1.0f / 60.0f);  // the first frame binds
    std::size_t before = AllocCounter::Count();
    for (auto _ : state) system.OnAnimate(1.0f / 60.0f);
    ReportAllocations(state, before);
    // Added after ReportAllocations has read the count, because a new counter may itself allocate.
    state.counters["bones"] = static_cast<double>(BonePaths().size());
    benchmark::DoNotOptimize(anim->isPlaying());
    Engine::Get().Reset();
}
BENCHMARK(BM_AnimationPass_TwoClipsBlending);

void BM_AnimationEngineFrame_TwoClipsBlending(benchmark::State& state) {
    SetUpFigure();
    // What these three frames allocate falls before the count is read, so it is left out of the
    // reported figure.
    for (int i = 0; i < 3; ++i) Engine::Get().Frame(1.0f / 60.0f);
    std::size_t before = AllocCounter::Count();
    for (auto _ : state) Engine::Get().Frame(1.0f / 60.0f);
    ReportAllocations(state, before);
    Engine::Get().Reset();
}
BENCHMARK(BM_AnimationEngineFrame_TwoClipsBlending);

}  // namespace
