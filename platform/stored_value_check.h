#pragma once
// The one check every value read from the preference store passes before the game uses it. A
// saved file can be edited, damaged or written by an older build, so a number may be NaN,
// infinite or far outside what the code indexes with, and a text may be broken UTF-8 or huge.
// Each check returns a sound value (the nearest one in range, or the default for what is no
// number at all) and says so in one log line per key.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace StoredValueCheck {
// A stored number read as a float in [min, max]: NaN reads as the fallback, anything else
// outside the range (infinities included) as the nearest end.
float Float(std::string_view key, double stored, float fallback, float min, float max);
// A stored whole number read as an int in [min, max], the nearest end when outside.
int Int(std::string_view key, int64_t stored, int min, int max);
// A stored text with broken UTF-8 sequences and control characters dropped, cut to at most
// maxChars code points.
std::string Text(std::string_view key, std::string_view stored, size_t maxChars);

// True when s is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool IsValidUtf8(std::string_view s);

// Writes "Stored KEY <what>" to the log, once per key until the reports are forgotten.
void Report(std::string_view key, const std::string& what);
// A newly opened store reports its own values again.
void ForgetReports();
}  // namespace StoredValueCheck
