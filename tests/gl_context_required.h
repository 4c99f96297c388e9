#pragma once
// What a render case does when it cannot draw. On a developer's machine without a display it
// skips; where the run must draw (COURTSIDE_REQUIRE_GL=1, as CI sets it) it fails, so a suite
// cannot pass there without having drawn a pixel. Call it from SetUp and return at once:
//     if (!window.Open(o, error, noDisplay)) return NoGlContext("no GL context: " + error);
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

inline bool GlContextRequired() {
    const char* v = std::getenv("COURTSIDE_REQUIRE_GL");
    return v && std::strcmp(v, "1") == 0;
}

inline void NoGlContext(const std::string& why) {
    if (GlContextRequired()) {
        FAIL() << why << " (COURTSIDE_REQUIRE_GL=1: this run must draw)";
    } else {
        GTEST_SKIP() << why;
    }
}
