// Courtside: command line, backend choice and the frame loop.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL2/SDL.h>

#include <chrono>
#include <memory>
#include <vector>

#include "app/command_line.h"
#include "app/quit_signals.h"
#include "content/content.h"
#include "content/sounds/sound_synth.h"
#include "core/game_model.h"
#include "frontend/match_setup.h"
#include "core/tournament_registry.h"
#include "platform/audio/audio_system.h"
#include "platform/engine.h"
#include "platform/engine_system.h"
#include "platform/input/input.h"
#include "platform/input/null_input.h"
#include "platform/input/sdl_input.h"
#include "platform/frame_stats_log.h"
#include "platform/log.h"
#include "platform/render/gl_renderer.h"
#include "platform/ui/ui_renderer.h"
#include "platform/render/null_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/screen_capture.h"
#include "platform/window/frame_loop.h"
#include "platform/window/window.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/window_hotkeys.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "platform/time.h"
#include "players/autoplay_bot.h"
#include "scenery/tennis_background.h"
#include "services/adaptive_resolution.h"
#include "services/match_recorder.h"
#include "ui/training_session.h"
#include "platform/url_opener.h"

namespace {
bool SimulationDone(const Options& o) {
    switch (GameModel::TennisGameMode) {
        case TennisGameMode::Training: return TrainingSession::sessionsFinished > 0 || MatchRecorder::HitCount("machine") > o.serves;
        case TennisGameMode::Tournament: return MatchRecorder::TournamentWon();
        case TennisGameMode::QuickMatch: return MatchRecorder::MatchOverCount() > 0;
    }
    return false;
}

void PrintFinalScore() {
    if (GameModel::TennisGameMode == TennisGameMode::Training) {
        if (TrainingSession::sessionsFinished > 0)
            std::printf("Training: returned %d of %d balls, best run %d\n", TrainingSession::lastReturned,
                        TrainingSession::BallsPerSession, TrainingSession::BestRun());
        else  // stopped (--frames, --seconds) before the session's last ball
            std::printf("Training: stopped after %d of %d balls, returned %d, best run %d\n",
                        TrainingSession::decidedSoFar, TrainingSession::BallsPerSession, TrainingSession::returnedSoFar,
                        TrainingSession::BestRun());
        return;
    }
    const TennisScore* s = GameModel::TennisGameScoring.get();
    if (!s) return;
    std::string sets;
    // A tie-break set as tennis writes it, the loser's tie-break points in brackets: 7-6(5).
    for (const SetStatistic& st : GameModel::SetStatistics)
        sets += (sets.empty() ? "" : ", ") + std::to_string(st.Player1WonGames) + "-" + std::to_string(st.Player2WonGames) +
                (st.WonInTieBreak() ? "(" + std::to_string(st.TieBreakLoserPoints()) + ")" : "");
    // Only a match decided on this score has a winner: a run stopped in a tournament's second
    // match has the first one's decision on the record, not this one's.
    const bool decided = std::max(s->SetsPlayer1, s->SetsPlayer2) >= GameModel::SetsCountMax;
    std::printf("Final score: sets %d-%d (%s)%s\n", s->SetsPlayer1, s->SetsPlayer2, sets.c_str(),
                !decided ? "" : s->SetsPlayer1 > s->SetsPlayer2 ? ", won by the player" : ", won by the opponent");
}

// What the menu would have set before loading the match scene.
void ApplyMatchOptions(const Options& o, uint32_t seed) {
    if (o.mode.empty()) return;
    GameModel::StartedFromGameScene = false;
    if (o.difficulty >= 0) GameModel::SetDifficulty(static_cast<float>(o.difficulty));
    if (o.mode == "training") {
        MatchSetup::Training();
        return;
    }
    if (o.mode == "tournament") {
        TennisBackground::SelectRandom();
        MatchSetup::Tournament();
        // The tree scene names the stage's opponent before a match; a run that starts in the
        // match scene does it here.
        TournamentRegistry::SetCurrentOpponent();
    } else {
        MatchSetup::SeededQuickMatch(o.format == "three-short-sets"  ? QuickMatchType::ThreeShortSets
                                     : o.format == "three-full-sets" ? QuickMatchType::ThreeFullSets
                                                                     : QuickMatchType::OneShortSet,
                                     seed);
    }
}

// The backends of one run: a window with its GL renderer and SDL input, or the headless twins.
// Opening and closing them is all that differs between the two; the loop below is shared.
struct Backends {
    bool headless = true;
    NullInput nullInput;
    NullRenderer nullRenderer;
    Window window;
    std::unique_ptr<GlRenderer> gl;
    UiRenderer ui;
    std::unique_ptr<SdlInput> sdlInput;
    std::unique_ptr<WindowHotkeys> hotkeys;
    std::vector<EngineSystem*> systems;  // in the order they were added

    RenderBackend& renderer() { return gl ? static_cast<RenderBackend&>(*gl) : nullRenderer; }
};

void OpenHeadless(Backends& b) {
    Application::drawsFrames = false;  // nothing is drawn, so effects need not move
    SoundSynth::lengthsOnly = true;  // and no sound is ever heard
    AudioSystem::Get().ForceSilent();
    b.systems = {&b.nullInput, &b.nullRenderer};
}

// Returns an exit code, 0 when the window is open.
int OpenWindow(const Options& o, const std::string& dataDir, std::chrono::steady_clock::time_point started,
               Backends& b) {
    b.headless = false;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // ours (QuitSignals) serve the window and headless alike
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "courtside: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    std::string error;
    bool noDisplay = false;
    if (!b.window.Open(WindowOptions::Remembered(), error, noDisplay)) {
        std::fprintf(stderr, "courtside: %s.\n", error.c_str());
        if (noDisplay)
            std::fprintf(stderr,
                         "There is no display here. Run without a window:  courtside --headless --autoplay --mode quick\n"
                         "or on a virtual display:  xvfb-run -s '-screen 0 1280x720x24' courtside\n"
                         "or offscreen (screenshots only):  SDL_VIDEODRIVER=offscreen courtside --frames 120 "
                         "--screenshot shot.png\n");
        SDL_Quit();
        return 1;
    }
    // One colour at once, while the first screen is built and its shaders compile.
    b.window.ShowColor(0.07f, 0.09f, 0.13f);
    Log::Write("Window shown after " +
               std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count()) +
               " ms");
    b.gl = std::make_unique<GlRenderer>(&b.window, o.msaa);
    if (!b.gl->Init()) {
        std::fprintf(stderr, "courtside: the OpenGL ES 3.0 shaders could not be built; try --headless.\n");
        b.gl.reset();
        b.window.Close();
        SDL_Quit();
        return 1;
    }
    if (b.ui.Init()) b.gl->SetOverlay(&b.ui);
    b.sdlInput = std::make_unique<SdlInput>();
    Window* window = &b.window;
    b.sdlInput->onOtherEvent = [window](const SDL_Event& e) { window->HandleEvent(e); };
    b.hotkeys = std::make_unique<WindowHotkeys>(&b.window, b.gl.get(), dataDir);
    GlRenderer* gl = b.gl.get();
    ScreenCapture::SetHandler([gl](const std::string& path, int superSize) { gl->CaptureNextFrame(path, superSize); });
#ifndef __EMSCRIPTEN__
    // The sound device opens beside the first frames, not before them. A browser page opens it
    // at the first sound instead, after the player's first touch has let it play.
    AudioSystem::Get().OpenInBackground();
#endif
    b.systems = {b.sdlInput.get(), b.hotkeys.get(), b.gl.get()};
    // Only a windowed game opens links; a headless run logs them.
    UrlOpener::SetHandler(&UrlOpener::OpenWithSdl);
    return 0;
}

void CloseBackends(Backends& b) {
    for (auto it = b.systems.rbegin(); it != b.systems.rend(); ++it) Engine::Get().RemoveSystem(*it);
    b.systems.clear();
    if (b.headless) return;
    ScreenCapture::SetHandler(nullptr);
    b.gl->SetOverlay(nullptr);
    b.ui.Release();
    b.sdlInput.reset();
    b.hotkeys.reset();
    b.gl.reset();
    b.window.Close();
    AudioSystem::Get().Close();
    SDL_Quit();
}

// The one frame loop. Engine::Frame runs the frame order; this loop only feeds it time: a fixed
// 1/60 s step headless (as fast as the machine goes) or with --fixed-step (a window whose
// pictures repeat), the real clock in a window otherwise.
int Run(const Options& o, const std::string& dataDir) {
    const auto started = std::chrono::steady_clock::now();
    Backends b;
    if (o.headless) {
        OpenHeadless(b);
    } else if (int failed = OpenWindow(o, dataDir, started, b)) {
        return failed;
    }
    Engine& engine = Engine::Get();
    for (EngineSystem* s : b.systems) engine.AddSystem(s);

    const float fixedStep = 1.0f / 60.0f;
    // The standard clock rather than SDL's: a headless run never loads SDL at all.
    auto last = std::chrono::steady_clock::now();
    float overAt = -1.0f;
    bool first = true;
    // Headless nothing is drawn and nobody watches an offscreen window: both run as fast as
    // they go. A window keeps to --fps, else the display's rate.
    FramePacer pacer(b.headless || b.window.offscreen() ? 0 : o.fps >= 0 ? o.fps : b.window.RefreshRate());
    AdaptiveResolution::FrameRateCap = pacer.fps();
    FrameStatsLog stats(o.stats);
    FrameLoop::Run([&] {
        // A SIGTERM or SIGINT ends the run here, through the same teardown as a quit.
        if (engine.quitRequested || QuitSignals::Received()) return false;
        if (o.frames >= 0 && Time::frameCount >= o.frames) return false;
        if (o.seconds >= 0 && Time::unscaledTime >= o.seconds) return false;
        const auto now = std::chrono::steady_clock::now();
        const float dt = b.headless || o.fixedStep || first ? fixedStep : std::chrono::duration<float>(now - last).count();
        last = now;
        stats.BeginFrame();
        engine.Frame(dt);
        PlayerPrefs::Poll();  // settings kept while another copy held the file go in when it is free
        stats.EndFrame(b.gl ? &b.gl->lastFrame() : nullptr);
        if (first && !b.headless) {
            auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
            Log::Info("First frame presented after " + std::to_string(ms.count()) + " ms");
        }
        first = false;
        // An autoplayed simulation ends with its match: a moment after the last point, when the
        // tournament is won, or after the machine's strokes in training.
        if (o.autoplay && overAt < 0 && SimulationDone(o)) overAt = Time::unscaledTime;
        if (overAt >= 0 && Time::unscaledTime > overAt + 2.5f) return false;
        // Minimised or in the background: no need to spin.
        if (!b.headless && b.window.paused() && !b.window.offscreen()) FrameLoop::Rest(50);
        pacer.EndFrame();
        return true;
    });
    if (o.autoplay) PrintFinalScore();
    if (o.stats) stats.Print(stdout);
    const bool shotFailed = !o.screenshot.empty() && !b.renderer().SaveScreenshot(o.screenshot);
    engine.Reset();  // ends the scene while the context still exists, so GPU objects go cleanly
    CloseBackends(b);
    MatchRecorder::Close();
    PlayerPrefs::Close();
    if (shotFailed) std::fprintf(stderr, "courtside: the screenshot could not be written to '%s'\n", o.screenshot.c_str());
    if (const int signo = QuitSignals::Received()) return 128 + signo;
    return shotFailed ? 1 : 0;
}
}  // namespace

int main(int argc, char** argv) {
    Options o;
    const ParseResult parsed = ParseCommandLine(argc, argv, o);
    switch (parsed.outcome) {
        case ParseOutcome::Help: std::puts(HelpText()); return 0;
        case ParseOutcome::Version: std::puts("courtside " COURTSIDE_VERSION); return 0;
        case ParseOutcome::Error: std::fprintf(stderr, "courtside: %s\n", parsed.error.c_str()); return 2;
        case ParseOutcome::Run: break;
    }
    QuitSignals::Install();
    Log::SetConsoleLevel(o.verbose ? LogLevel::Debug : LogLevel::Info);
    const std::string dir = o.dataDir.empty() ? PlayerPrefs::DefaultDirectory() : o.dataDir;
    const std::string store = dir + "/prefs.sqlite";
    if (const std::string bad = CheckOutputs(o, store); !bad.empty()) {
        std::fprintf(stderr, "courtside: %s\n", bad.c_str());
        return 2;
    }
    // Every refusal comes before anything is written: the store is opened only for a run that
    // goes ahead.
    Engine& engine = Engine::Get();
    engine.isEditor = o.dev;
    RegisterContent();
    // The consent scene comes first and forwards to the menu once the policy is accepted;
    // --mode stands in for the menu's choice, so it goes straight to the match.
    if (o.scene.empty()) o.scene = o.mode.empty() ? "Privacy" : "GameTennis";
    if (!engine.HasScene(o.scene)) {
        std::fprintf(stderr, "courtside: there is no scene '%s'\n", ShownArgument(o.scene).c_str());
        return 2;
    }
    if (!o.dataDir.empty()) {
        std::error_code ec;
        // A name the system cannot hold is refused before any folder of it is made.
        bool fits = o.dataDir.size() < PATH_MAX - 32;
        for (const auto& part : std::filesystem::path(o.dataDir)) fits = fits && part.native().size() <= NAME_MAX;
        if (fits) std::filesystem::create_directories(o.dataDir, ec);
        if (!fits) ec = std::make_error_code(std::errc::filename_too_long);
        if (!std::filesystem::is_directory(o.dataDir, ec)) {
            std::fprintf(stderr, "courtside: cannot use the --data-dir folder '%s' (%s)\n",
                         ShownArgument(o.dataDir).c_str(), ec ? ec.message().c_str() : "not a folder");
            return 2;
        }
    }

    // Unseeded, every launch draws afresh; the log names the seed, so any run can be repeated.
    const uint32_t seed = o.seeded ? o.seed : Random::ClockAndProcessSeed();
    Random::InitState(seed);
    // A match scene opened without a mode's set-up plays from the launch's own seed.
    GameModel::MatchSeed = seed;
    // A headless run with no data folder of its own leaves the player's saved settings alone.
    if (o.headless && o.dataDir.empty())
        PlayerPrefs::OpenInMemory();
    else
        PlayerPrefs::Open(store);
    if (!o.logFile.empty() && !Log::OpenFile(o.logFile)) {
        std::fprintf(stderr, "courtside: cannot write the log file '%s'\n", ShownArgument(o.logFile).c_str());
        return 2;
    }
    if (!o.events.empty() && !MatchRecorder::Open(o.events)) {
        std::fprintf(stderr, "courtside: cannot write the events file '%s'\n", ShownArgument(o.events).c_str());
        return 2;
    }
    Log::Info("Random seed " + std::to_string(seed) + (o.seeded ? "" : " (drawn at start-up; --seed repeats the run)"));
    AutoplayBot::Enabled = o.autoplay;
    // Only frames really drawn and timed can tell a slow machine.
    AdaptiveResolution::Enabled = !o.headless && o.adaptiveResolution;
    Application::dataPath = dir;
    TrainingSession::BallsPerSession = std::max(1, o.serves);
    if (o.skill >= 0) AutoplayBot::DefaultSkill = static_cast<float>(o.skill);
    AutoplayBot::DefaultStyle = o.botStyle == "still" ? AutoplayBot::Style::StandStill : AutoplayBot::Style::Play;
    ApplyMatchOptions(o, seed);

    engine.onSceneRequested = [](const std::string& name) { MatchRecorder::Scene(name); };
    engine.RequestScene(o.scene);
    Input::Reset();
    return Run(o, dir);
}
