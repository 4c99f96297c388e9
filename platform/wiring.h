#pragma once
// Guards for what a scene must wire: a reference its builder should have set, an object its
// resources should make. A missing one is a fault of the scene, not of the player, so the step is
// skipped and the game goes on; the first time a site meets it, the log names the site and what
// was missing (after the manner of Godot's ERR_FAIL_COND_MSG), and every meeting is counted so
// scene tests can insist a built scene has none.
#include <string_view>

namespace Wiring {
// Misses since the process started, logged or not.
int ErrorCount();
// Counts a miss; logs "Wiring: <file>:<line> <function>: no <what>" when first is true.
void Report(bool first, const char* file, int line, const char* function, std::string_view what);
// Which launch the process is in: each site logs its first miss once per launch, so a process
// put back to its launch state (the tests do, case after case) logs a site's miss afresh.
int Launch();
// As at start-up: no miss logged yet at any site (the count of misses keeps running).
void ResetProcessState();
}  // namespace Wiring

// Returns (with the value, in the _V form) when ptr is null, reporting the site.
#define REQUIRE_WIRED(ptr, what) REQUIRE_WIRED_V(ptr, what, )
#define REQUIRE_WIRED_V(ptr, what, value)                                                  \
    do {                                                                                   \
        if (!(ptr)) {                                                                      \
            static int reportedIn_ = -1;                                                   \
            ::Wiring::Report(reportedIn_ != ::Wiring::Launch(), __FILE__, __LINE__, __func__, what); \
            reportedIn_ = ::Wiring::Launch();                                              \
            return value;                                                                  \
        }                                                                                  \
    } while (false)
