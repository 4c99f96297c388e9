// The command-line parser takes any arguments (the input split at zero bytes): it never exits
// or crashes, a refusal is one line, and what it accepts lies inside every option's range.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args = {"courtside"};
    std::string current;
    for (size_t i = 0; i < size && args.size() < 64; ++i) {
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    args.push_back(current);
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    Options o;
    const ParseResult r = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), o);
    if (r.outcome == ParseOutcome::Error && (r.error.empty() || r.error.find('\n') != std::string::npos)) __builtin_trap();
    if (r.outcome != ParseOutcome::Run) return 0;
    const bool ok = (o.frames == -1 || (o.frames >= 0 && o.frames <= 1000000000)) &&
                    (o.seconds == -1 || (std::isfinite(o.seconds) && o.seconds >= 0 && o.seconds <= 1e6)) &&
                    (o.difficulty == -1 || (o.difficulty >= 0 && o.difficulty <= 1)) &&
                    (o.skill == -1 || (o.skill >= 0 && o.skill <= 1)) && o.msaa >= 0 && o.msaa <= 16 &&
                    o.serves >= 1 && o.serves <= 100000 && !(o.headless && !o.screenshot.empty()) &&
                    (o.mode.empty() || o.mode == "quick" || o.mode == "training" || o.mode == "tournament");
    if (!ok) __builtin_trap();
    return 0;
}
