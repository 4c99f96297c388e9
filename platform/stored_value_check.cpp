/*
 * Brings stored values into a usable form: numbers are moved into their range, and text loses
 * broken bytes and control characters and is cut to a length. Corrections go through Report, which
 * logs a key once and then stays silent about it until ForgetReports. The caller gets the
 * corrected value; the stored one is not rewritten here.
 */
#include "platform/stored_value_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "platform/log.h"

namespace {
// The transparent comparison lets Report look up a string_view without building a string.
std::set<std::string, std::less<>>& Reported() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

std::string Number(double v) {
    char buf[40];
    // Nine significant digits tell any two floats apart; 0.1f prints as 0.100000001.
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

// Length of the well-formed sequence starting at s[i], or 0 when it is broken.
size_t SequenceLength(std::string_view s, size_t i) {
    const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = at(i);
    if (c < 0x80) return 1;
    size_t n;
    uint32_t cp;
    // 0xC0 and 0xC1 are refused because they could only begin overlong forms of ASCII.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07u;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((at(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (at(i + k) & 0x3Fu);
    }
    // Refuses overlong forms, values above the Unicode range and surrogate halves.
    if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}
}  // namespace

namespace StoredValueCheck {

void Report(std::string_view key, const std::string& what) {
    auto& reported = Reported();
    if (reported.find(key) != reported.end()) return;
    reported.emplace(key);
    Log::Write("Stored " + std::string(key) + " " + what);
}

void ForgetReports() { Reported().clear(); }

float Float(std::string_view key, double stored, float fallback, float min, float max) {
    // NaN fails both comparisons below and would pass as in range, so it is caught first.
    // Infinities are clamped.
    if (std::isnan(stored)) {
        Report(key, "is not a number; reading the default " + Number(fallback));
        return fallback;
    }
    if (stored < min || stored > max) {
        const float nearest = stored < min ? min : max;
        Report(key, "= " + Number(stored) + " lies outside " + Number(min) + " to " + Number(max) + "; reading " +
                        Number(nearest));
        return nearest;
    }
    return static_cast<float>(stored);
}

int Int(std::string_view key, int64_t stored, int min, int max) {
    // The comparison is done in 64 bits, so the narrowing cast below cannot change the value.
    if (stored < min || stored > max) {
        const int nearest = stored < min ? min : max;
        Report(key, "= " + std::to_string(stored) + " lies outside " + std::to_string(min) + " to " +
                        std::to_string(max) + "; reading " + std::to_string(nearest));
        return nearest;
    }
    return static_cast<int>(stored);
}

bool IsValidUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const size_t n = SequenceLength(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string Text(std::string_view key, std::string_view stored, size_t maxChars) {
    std::string out;
    out.reserve(std::min(stored.size(), maxChars * 4));
    bool broken = false, cut = false;
    size_t chars = 0;
    for (size_t i = 0; i < stored.size();) {
        const size_t n = SequenceLength(stored, i);
        const unsigned char c = static_cast<unsigned char>(stored[i]);
        if (n == 0 || c < 0x20 || c == 0x7F) {
            broken = true;
            // A broken byte is skipped alone so that reading can resume at the next one: 41 E2 41
            // gives "AA".
            i += n == 0 ? 1 : n;
            continue;
        }
        // Tested only when another good character is waiting, so a text of exactly maxChars is not
        // reported as cut.
        if (chars == maxChars) {
            cut = true;
            break;
        }
        out.append(stored.substr(i, n));
        ++chars;
        i += n;
    }
    if (broken || cut) {
        std::string what = "(" + std::to_string(stored.size()) + " bytes) ";
        if (broken) what += "holds broken UTF-8 or control characters";
        if (broken && cut) what += " and ";
        if (cut) what += "is longer than " + std::to_string(maxChars) + " characters";
        Report(key, what + "; reading \"" + out + "\"");
    }
    return out;
}

}  // namespace StoredValueCheck
