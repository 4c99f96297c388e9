#pragma once
// The game's command line: what each option asks of the run.
#include <string>

struct Options {
    std::string scene;  // empty: the consent scene, or the match when --mode has chosen one
    bool headless = false;
    bool autoplay = false;
    bool dev = false;
    bool verbose = false;  // the game's own trace lines on the console too
    bool seeded = false;
    unsigned seed = 0;
    int msaa = 4;
    long frames = -1;
    double seconds = -1;
    std::string dataDir;
    std::string screenshot;
    std::string mode;  // quick, training, tournament; empty: as the scene opens by itself
    std::string format = "one-short-set";
    double difficulty = -1;
    double skill = -1;
    int serves = 20;  // training: balls in a session, after which a simulation stops
    std::string events;
    std::string logFile;
};

// Parses argv into o. --help and --version print and exit; a bad option prints one line and
// returns false.
bool ParseCommandLine(int argc, char** argv, Options& o);
