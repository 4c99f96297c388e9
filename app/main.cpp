// Courtside: command line, backend choice and the frame loop.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <SDL2/SDL.h>

#include <chrono>
#include <memory>

#include "content/content.h"
#include "core/game_model.h"
#include "core/match_format.h"
#include "frontend/tournament_registry.h"
#include "platform/audio/audio_system.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/input/null_input.h"
#include "platform/input/sdl_input.h"
#include "platform/frame_stats_log.h"
#include "platform/log.h"
#include "platform/render/gl_renderer.h"
#include "platform/ui/ui_renderer.h"
#include "platform/render/null_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/screen.h"
#include "platform/window/window.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/window_hotkeys.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "platform/time.h"
#include "players/autoplay_bot.h"
#include "scenery/tennis_background.h"
#include "services/match_recorder.h"
#include "services/url_opener.h"

namespace {
struct Options {
    std::string scene;  // empty: the consent scene, or the match when --mode has chosen one
    bool headless = false;
    bool autoplay = false;
    bool dev = false;
    bool seeded = false;
    unsigned seed = 0;
    int msaa = 0;
    int fps = -1;  // -1: the display's rate; 0: unpaced
    bool stats = false;
    long frames = -1;
    double seconds = -1;
    std::string dataDir;
    std::string screenshot;
    std::string mode;  // quick, training, tournament; empty: as the scene opens by itself
    std::string format = "one-short-set";
    double difficulty = -1;
    double skill = -1;
    int serves = 20;  // training: machine strokes before a simulation stops
    std::string events;
    std::string logFile;
};

void PrintHelp() {
    std::puts(
        "Usage: courtside [options]\n"
        "  --scene NAME       start in this scene (default: Privacy, or GameTennis with --mode)\n"
        "  --headless         no window, no audio, fixed time step, as fast as the machine goes\n"
        "  --autoplay         a bot plays the human's side\n"
        "  --seed N           make every random draw repeatable\n"
        "  --frames N         stop after N frames\n"
        "  --seconds S        stop after S seconds of game time\n"
        "  --data-dir DIR     keep settings and progress in DIR\n"
        "  --screenshot FILE  write the last rendered frame to FILE (PNG)\n"
        "  --msaa N           multisampling: 0 off (the default), else up to N samples\n"
        "  --fps N            at most N frames a second (default: the display's rate, else 60;\n"
        "                     0: as fast as it goes)\n"
        "  --stats            print frame-time percentiles, CPU per frame, draw calls and\n"
        "                     triangles at the end of the run\n"
        "  --dev              development mode\n"
        "  --mode M           quick, training or tournament (as if chosen in the menu)\n"
        "  --format F         one-short-set, three-short-sets or three-full-sets (quick matches)\n"
        "  --difficulty D     opponent strength from 0 to 1 for quick matches and training\n"
        "  --skill S          the autoplay bot's skill from 0 to 1 (default 0.5)\n"
        "  --serves N         training simulation: stop after N machine strokes (default 20)\n"
        "  --log FILE         also append the log to FILE\n"
        "  --events FILE      write one JSON object per line for every announcement, score,\n"
        "                     stroke, scene request and the match end\n"
        "  --help             this text\n"
        "  --version          the version\n"
        "Keys: arrows or WASD move, Escape is back, F11 fullscreen, F12 saves a screenshot.\n"
        "Without a display: --headless, or SDL_VIDEODRIVER=offscreen, or xvfb-run.");
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto need = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "courtside: %s needs %s\n", a.c_str(), what);
                std::exit(2);
            }
            return argv[++i];
        };
        auto number = [&](const char* what) -> double {
            const char* v = need(what);
            char* end = nullptr;
            double d = std::strtod(v, &end);
            if (!end || *end || d < 0) {
                std::fprintf(stderr, "courtside: %s expects %s, got '%s'\n", a.c_str(), what, v);
                std::exit(2);
            }
            return d;
        };
        if (a == "--help" || a == "-h") {
            PrintHelp();
            std::exit(0);
        } else if (a == "--version") {
            std::puts("courtside " COURTSIDE_VERSION);
            std::exit(0);
        } else if (a == "--scene") {
            o.scene = need("a scene name");
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--seed") {
            o.seed = static_cast<unsigned>(number("a whole number"));
            o.seeded = true;
        } else if (a == "--frames") {
            o.frames = static_cast<long>(number("a whole number"));
        } else if (a == "--seconds") {
            o.seconds = number("a number of seconds");
        } else if (a == "--data-dir") {
            o.dataDir = need("a folder");
        } else if (a == "--fps") {
            o.fps = static_cast<int>(number("a whole number of frames a second"));
            if (o.fps > 1000) {
                std::fprintf(stderr, "courtside: --fps must lie between 0 and 1000\n");
                std::exit(2);
            }
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--msaa") {
            o.msaa = static_cast<int>(number("a sample count"));
        } else if (a == "--mode") {
            o.mode = need("quick, training or tournament");
            if (o.mode != "quick" && o.mode != "training" && o.mode != "tournament") {
                std::fprintf(stderr, "courtside: --mode is quick, training or tournament, not '%s'\n", o.mode.c_str());
                std::exit(2);
            }
        } else if (a == "--format") {
            o.format = need("a match format");
            if (o.format != "one-short-set" && o.format != "three-short-sets" && o.format != "three-full-sets") {
                std::fprintf(stderr, "courtside: --format is one-short-set, three-short-sets or three-full-sets\n");
                std::exit(2);
            }
        } else if (a == "--difficulty") {
            o.difficulty = number("a number from 0 to 1");
            if (o.difficulty > 1) {
                std::fprintf(stderr, "courtside: --difficulty must lie between 0 and 1\n");
                std::exit(2);
            }
        } else if (a == "--skill") {
            o.skill = number("a number from 0 to 1");
            if (o.skill > 1) {
                std::fprintf(stderr, "courtside: --skill must lie between 0 and 1\n");
                std::exit(2);
            }
        } else if (a == "--serves") {
            o.serves = static_cast<int>(number("a whole number"));
        } else if (a == "--log") {
            o.logFile = need("a file name");
        } else if (a == "--events") {
            o.events = need("a file name");
        } else if (a == "--screenshot") {
            o.screenshot = need("a file name");
        } else {
            std::fprintf(stderr, "courtside: unknown option '%s' (see --help)\n", a.c_str());
            return false;
        }
    }
    return true;
}

bool SimulationDone(const Options& o) {
    switch (GameModel::TennisGameMode) {
        case TennisGameMode::Training: return MatchRecorder::HitCount("machine") >= o.serves;
        case TennisGameMode::Tournament: return MatchRecorder::TournamentWon();
        case TennisGameMode::QuickMatch: return MatchRecorder::MatchOverCount() > 0;
    }
    return false;
}

void PrintFinalScore() {
    const TennisScore* s = GameModel::TennisGameScoring.get();
    if (!s) return;
    std::string sets;
    for (const SetStatistic& st : GameModel::SetStatistics)
        sets += (sets.empty() ? "" : ", ") + std::to_string(st.Player1WonGames) + "-" + std::to_string(st.Player2WonGames);
    std::printf("Final score: sets %d-%d (%s)%s\n", s->SetsPlayer1, s->SetsPlayer2, sets.c_str(),
                MatchRecorder::MatchOverCount() ? (MatchRecorder::LastWinnerIsPlayer() ? ", won by the player" : ", won by the opponent") : "");
}

// What the menu would have set before loading the match scene.
void ApplyMatchOptions(const Options& o) {
    if (o.mode.empty()) return;
    GameModel::StartedFromGameScene = false;
    if (o.difficulty >= 0) GameModel::SetDifficulty(static_cast<float>(o.difficulty));
    // As the menu buttons do: training always before background 0, matches before a random one.
    if (o.mode == "training") {
        TennisBackground::SelectIndex(0);
        GameModel::TennisGameMode = TennisGameMode::Training;
        return;
    }
    TennisBackground::SelectRandom();
    if (o.mode == "tournament") {
        GameModel::TennisGameMode = TennisGameMode::Tournament;
        TournamentRegistry::InitTournament();
        // The tree scene names the stage's opponent before a match; a run that starts in the
        // match scene does it here.
        TournamentRegistry::SetCurrentOpponent();
    } else {
        GameModel::TennisGameMode = TennisGameMode::QuickMatch;
        MatchFormat::ApplyQuickMatch(o.format == "three-short-sets"  ? QuickMatchType::ThreeShortSets
                                     : o.format == "three-full-sets" ? QuickMatchType::ThreeFullSets
                                                                     : QuickMatchType::OneShortSet);
    }
}
// The frame order is Engine::Frame's; these loops only feed it time and pick the backends.
int RunHeadless(const Options& o) {
    ParticleSystem::simulate = false;  // nothing is drawn, so effects need not move
    Engine& engine = Engine::Get();
    NullInput input;
    NullRenderer renderer;
    AudioSystem::Get().ForceSilent();
    engine.AddSystem(&input);
    engine.AddSystem(&renderer);
    // A fixed 60 Hz step with no sleeping, as fast as the machine goes.
    const float step = 1.0f / 60.0f;
    float overAt = -1.0f;
    FrameStatsLog stats(o.stats);
    while (!engine.quitRequested) {
        if (o.frames >= 0 && Time::frameCount >= o.frames) break;
        if (o.seconds >= 0 && Time::unscaledTime >= o.seconds) break;
        stats.BeginFrame();
        engine.Frame(step);
        stats.EndFrame(nullptr);
        // An autoplayed simulation ends with its match: a moment after the last point, when the
        // tournament is won, or after the machine's strokes in training.
        if (o.autoplay && overAt < 0 && SimulationDone(o)) overAt = Time::unscaledTime;
        if (overAt >= 0 && Time::unscaledTime > overAt + 2.5f) break;
    }
    if (o.autoplay) PrintFinalScore();
    if (o.stats) stats.Print(stdout);
    if (!o.screenshot.empty()) renderer.SaveScreenshot(o.screenshot);
    engine.Reset();
    engine.RemoveSystem(&renderer);
    engine.RemoveSystem(&input);
    MatchRecorder::Close();
    PlayerPrefs::Close();
    return 0;
}

int RunWindowed(const Options& o, const std::string& dataDir) {
    const auto started = std::chrono::steady_clock::now();
    Engine& engine = Engine::Get();
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "courtside: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    Window window;
    std::string error;
    bool noDisplay = false;
    if (!window.Open(WindowOptions{}, error, noDisplay)) {
        std::fprintf(stderr, "courtside: %s.\n", error.c_str());
        if (noDisplay)
            std::fprintf(stderr,
                         "There is no display here. Run without a window:  courtside --headless\n"
                         "or on a virtual display:  xvfb-run -s '-screen 0 1280x720x24' courtside\n"
                         "or offscreen (screenshots only):  SDL_VIDEODRIVER=offscreen courtside --frames 120 "
                         "--screenshot shot.png\n");
        SDL_Quit();
        return 1;
    }
    window.ShowColor(0.07f, 0.09f, 0.13f);
    Log::Write("Window shown after " +
               std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count()) +
               " ms");
    auto renderer = std::make_unique<GlRenderer>(&window, o.msaa);
    if (!renderer->Init()) {
        std::fprintf(stderr, "courtside: the OpenGL ES 3.0 shaders could not be built; try --headless.\n");
        renderer.reset();
        window.Close();
        SDL_Quit();
        return 1;
    }
    UiRenderer ui;
    if (ui.Init()) renderer->SetOverlay(&ui);
    auto input = std::make_unique<SdlInput>();
    input->onOtherEvent = [&window](const SDL_Event& e) { window.HandleEvent(e); };
    WindowHotkeys hotkeys(&window, renderer.get(), dataDir);
    engine.AddSystem(input.get());
    engine.AddSystem(&hotkeys);
    engine.AddSystem(renderer.get());

    Uint64 last = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    bool first = true;
    // Nobody watches an offscreen window: it runs as fast as it goes.
    FramePacer pacer(window.offscreen() ? 0 : o.fps >= 0 ? o.fps : window.RefreshRate());
    FrameStatsLog stats(o.stats);
    while (!engine.quitRequested) {
        if (o.frames >= 0 && Time::frameCount >= o.frames) break;
        if (o.seconds >= 0 && Time::unscaledTime >= o.seconds) break;
        Uint64 now = SDL_GetPerformanceCounter();
        float dt = first ? 1.0f / 60.0f : static_cast<float>((now - last) / freq);
        last = now;
        stats.BeginFrame();
        engine.Frame(dt);
        stats.EndFrame(&renderer->lastFrame());
        if (first) {
            first = false;
            auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
            Log::Write("First frame presented after " + std::to_string(ms.count()) + " ms");
        }
        // Minimised or in the background: no need to spin.
        if (window.paused() && !window.offscreen()) SDL_Delay(50);
        pacer.EndFrame();
    }
    if (o.stats) stats.Print(stdout);
    if (!o.screenshot.empty()) renderer->SaveScreenshot(o.screenshot);
    engine.Reset();  // ends the scene while the context still exists, so GPU objects go cleanly
    renderer->SetOverlay(nullptr);
    ui.Release();
    engine.RemoveSystem(renderer.get());
    engine.RemoveSystem(&hotkeys);
    engine.RemoveSystem(input.get());
    input.reset();
    renderer.reset();
    window.Close();
    AudioSystem::Get().Close();
    SDL_Quit();
    MatchRecorder::Close();
    PlayerPrefs::Close();
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) return 2;

    if (o.seeded) Random::InitState(o.seed);
    std::string dir = o.dataDir.empty() ? PlayerPrefs::DefaultDirectory() : o.dataDir;
    // A headless run with no data folder of its own leaves the player's saved settings alone.
    if (o.headless && o.dataDir.empty())
        PlayerPrefs::OpenInMemory();
    else
        PlayerPrefs::Open(dir + "/prefs.sqlite");
    if (!o.logFile.empty() && !Log::OpenFile(o.logFile)) {
        std::fprintf(stderr, "courtside: cannot write the log file '%s'\n", o.logFile.c_str());
        return 2;
    }
    if (!o.events.empty() && !MatchRecorder::Open(o.events)) {
        std::fprintf(stderr, "courtside: cannot write the events file '%s'\n", o.events.c_str());
        return 2;
    }
    AutoplayBot::Enabled = o.autoplay;
    if (o.skill >= 0) AutoplayBot::DefaultSkill = static_cast<float>(o.skill);
    ApplyMatchOptions(o);

    Engine& engine = Engine::Get();
    engine.isEditor = o.dev;
    RegisterContent();
    // The consent scene comes first and forwards to the menu once the policy is accepted;
    // --mode stands in for the menu's choice, so it goes straight to the match.
    if (o.scene.empty()) o.scene = o.mode.empty() ? "Privacy" : "GameTennis";
    if (!engine.HasScene(o.scene)) {
        std::fprintf(stderr, "courtside: there is no scene '%s'\n", o.scene.c_str());
        return 2;
    }
    engine.onSceneRequested = [](const std::string& name) { MatchRecorder::Scene(name); };
    engine.RequestScene(o.scene);
    Input::Reset();
    // Only a windowed game opens links; a headless run logs them.
    if (!o.headless) UrlOpener::SetHandler(&UrlOpener::OpenWithSdl);
    return o.headless ? RunHeadless(o) : RunWindowed(o, dir);
}
