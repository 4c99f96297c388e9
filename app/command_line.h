#pragma once
// The game's command line: what each option asks of the run.
#include <string>
#include <string_view>

struct Options {
    std::string scene;  // empty: the consent scene, or the match when --mode has chosen one
    bool headless = false;
    bool autoplay = false;
    bool dev = false;
    bool verbose = false;  // the game's own trace lines on the console too
    bool fixedStep = false;  // a window's frames advance the scene by exactly 1/60 s each
    bool seeded = false;
    unsigned seed = 0;
    int msaa = 0;  // court lines filter their own edges: multisampling is an option, not a need
    int fps = -1;  // -1: the display's rate; 0: unpaced
    bool stats = false;
    bool adaptiveResolution = true;  // the start-up frame-rate test may lower the world's resolution
    long frames = -1;
    double seconds = -1;
    std::string dataDir;
    std::string screenshot;
    std::string mode;  // quick, training, tournament; empty: as the scene opens by itself
    std::string format = "one-short-set";
    double difficulty = -1;
    double skill = -1;
    std::string botStyle = "play";
    int serves = 20;  // training: balls in a session, after which a simulation stops
    std::string events;
    std::string logFile;
};

enum class ParseOutcome { Run, Help, Version, Error };

struct ParseResult {
    ParseOutcome outcome = ParseOutcome::Run;
    std::string error;  // for Error: the one line to print, without the program's name
};

// Parses argv into o, strictly: every number is whole or finite as its option needs and inside
// its range, no value is empty, and nothing is printed or exited here.
ParseResult ParseCommandLine(int argc, const char* const* argv, Options& o);
const char* HelpText();

// The files the run will write (screenshot, events, log) can be written and are not the store
// at storePath or one of its journal files: "" when so, else the line to print. A file that did
// not exist before is not left behind.
std::string CheckOutputs(const Options& o, const std::string& storePath = "");
// A command-line text as a one-line message shows it: control characters escaped, a long one cut.
std::string ShownArgument(std::string_view v);
