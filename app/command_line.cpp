#include "app/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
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
        "  --msaa N           multisampling: 0 off, else up to N samples (default 4)\n"
        "  --dev              development mode\n"
        "  --mode M           quick, training or tournament (as if chosen in the menu)\n"
        "  --format F         one-short-set, three-short-sets or three-full-sets (quick matches)\n"
        "  --difficulty D     opponent strength from 0 to 1 for quick matches and training\n"
        "  --skill S          the autoplay bot's skill from 0 to 1 (default 0.5)\n"
        "  --serves N         balls in a training session (default 20); a simulation stops\n"
        "                     after the session\n"
        "  --log FILE         also append the log to FILE (every line)\n"
        "  --verbose          show the game's trace lines on the console, not only start-up\n"
        "                     facts, warnings and errors\n"
        "  --events FILE      write one JSON object per line for every announcement, score,\n"
        "                     stroke, scene request and the match end\n"
        "  --help             this text\n"
        "  --version          the version\n"
        "Keys: arrows or WASD move, Escape is back, F11 fullscreen, F12 saves a screenshot.\n"
        "Without a display: --headless, or SDL_VIDEODRIVER=offscreen, or xvfb-run.");
}

}  // namespace

bool ParseCommandLine(int argc, char** argv, Options& o) {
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
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--seed") {
            o.seed = static_cast<unsigned>(number("a whole number"));
            o.seeded = true;
        } else if (a == "--frames") {
            o.frames = static_cast<long>(number("a whole number"));
        } else if (a == "--seconds") {
            o.seconds = number("a number of seconds");
        } else if (a == "--data-dir") {
            o.dataDir = need("a folder");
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

