/*
 * Brings a benchmark to a running match: preferences are opened and content registered before the
 * engine is reset, the scene loaded and the requested frames stepped.
 */
#include "bench/bench_support.h"

#include <filesystem>

#include "content/content.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/player_prefs.h"

void BenchSupport::OpenBenchPrefs() {
    PlayerPrefs::Open((std::filesystem::temp_directory_path() / "courtside-bench" / "prefs.sqlite").string());
}

void BenchSupport::LoadMatch(int frames) {
    Log::SetEcho(false);
    OpenBenchPrefs();
    RegisterContent();
    Engine& e = Engine::Get();
    e.Reset();
    e.LoadSceneNow("GameTennis");
    for (int i = 0; i < frames; ++i) e.Frame(1.0f / 60.0f);
}
