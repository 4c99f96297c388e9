// Courtside: command line, backend choice and the frame loop.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/content.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/player_prefs.h"
#include "platform/random.h"
#include "platform/time.h"

namespace {
struct Options {
    std::string scene = "GameTennis";
    bool headless = false;
    bool autoplay = false;
    bool dev = false;
    bool seeded = false;
    unsigned seed = 0;
    long frames = -1;
    double seconds = -1;
    std::string dataDir;
    std::string screenshot;
};

void PrintHelp() {
    std::puts(
        "Usage: courtside [options]\n"
        "  --scene NAME       start in this scene (default: GameTennis)\n"
        "  --headless         no window, no audio, fixed time step, as fast as the machine goes\n"
        "  --autoplay         a bot plays the human's side\n"
        "  --seed N           make every random draw repeatable\n"
        "  --frames N         stop after N frames\n"
        "  --seconds S        stop after S seconds of game time\n"
        "  --data-dir DIR     keep settings and progress in DIR\n"
        "  --dev              development mode\n"
        "  --help             this text\n"
        "  --version          the version");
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
        } else if (a == "--screenshot") {
            o.screenshot = need("a file name");
        } else {
            std::fprintf(stderr, "courtside: unknown option '%s' (see --help)\n", a.c_str());
            return false;
        }
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) return 2;

    if (o.seeded) Random::InitState(o.seed);
    std::string dir = o.dataDir.empty() ? PlayerPrefs::DefaultDirectory() : o.dataDir;
    PlayerPrefs::Open(dir + "/prefs.sqlite");

    Engine& engine = Engine::Get();
    engine.isEditor = o.dev;
    RegisterContent();
    if (!engine.HasScene(o.scene)) {
        std::fprintf(stderr, "courtside: there is no scene '%s'\n", o.scene.c_str());
        return 2;
    }
    engine.RequestScene(o.scene);

    // Headless: a fixed 60 Hz step with no sleeping, as fast as the machine goes.
    const float step = 1.0f / 60.0f;
    while (!engine.quitRequested) {
        if (o.frames >= 0 && Time::frameCount >= o.frames) break;
        if (o.seconds >= 0 && Time::unscaledTime >= o.seconds) break;
        engine.Frame(step);
    }
    engine.Reset();
    PlayerPrefs::Close();
    return 0;
}
