#include "platform/log.h"

#include <cstdio>
#include <cstring>
#include <sstream>
#include <iomanip>

namespace {
bool g_echo = true;
FILE* g_console = nullptr;  // standard error
LogLevel g_consoleLevel = LogLevel::Info;
FILE* g_file = nullptr;
bool g_capture = false;
std::vector<std::string>& Lines() {
    static std::vector<std::string> lines;
    return lines;
}
std::vector<LogLevel>& Levels() {
    static std::vector<LogLevel> levels;
    return levels;
}

// A line is one line on every console: texts that came from a file (a name, a key, a path) may
// hold line breaks or terminal codes, which would forge lines or colours, so every control
// character is written escaped.
bool HasControl(std::string_view line) {
    for (char ch : line) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) return true;
    }
    return false;
}

std::string Escaped(std::string_view line) {
    std::string out;
    out.reserve(line.size() + 8);
    for (char ch : line) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out;
}
}  // namespace

void Log::Line(LogLevel level, std::string_view raw) {
    std::string escaped;
    std::string_view line = raw;
    if (HasControl(raw)) {
        escaped = Escaped(raw);
        line = escaped;
    }
    if (g_echo && level >= g_consoleLevel) {
        FILE* out = g_console ? g_console : stderr;
        // Standard error is unbuffered: the line and its end go in one write, not two.
        char buf[512];
        if (line.size() < sizeof buf) {
            std::memcpy(buf, line.data(), line.size());
            buf[line.size()] = '\n';
            std::fwrite(buf, 1, line.size() + 1, out);
        } else {
            std::fwrite(line.data(), 1, line.size(), out);
            std::fputc('\n', out);
        }
    }
    if (g_file) {
        std::fwrite(line.data(), 1, line.size(), g_file);
        std::fputc('\n', g_file);
        std::fflush(g_file);
    }
    if (g_capture) {
        Lines().emplace_back(line);
        Levels().push_back(level);
    }
}

bool Log::WantsDebug() { return (g_echo && g_consoleLevel <= LogLevel::Debug) || g_file || g_capture; }

void Log::SetConsoleLevel(LogLevel level) { g_consoleLevel = level; }
LogLevel Log::consoleLevel() { return g_consoleLevel; }
void Log::SetEcho(bool echo) { g_echo = echo; }
void Log::SetConsole(FILE* stream) { g_console = stream; }

bool Log::OpenFile(const std::string& path) {
    // Closing first avoids leaking the old handle; if the open fails, file logging stays off.
    CloseFile();
    g_file = std::fopen(path.c_str(), "a");
    return g_file != nullptr;
}

void Log::CloseFile() {
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
}

void Log::StartCapture() {
    Lines().clear();
    Levels().clear();
    g_capture = true;
}

// The lines stay readable until the next StartCapture clears them.
void Log::StopCapture() { g_capture = false; }

const std::vector<std::string>& Log::Captured() { return Lines(); }
const std::vector<LogLevel>& Log::CapturedLevels() { return Levels(); }

bool Log::Contains(std::string_view fragment) { return Count(fragment) > 0; }

// Counts lines, not occurrences: a line holding the fragment twice adds one.
int Log::Count(std::string_view fragment) {
    int n = 0;
    for (const auto& l : Lines())
        if (l.find(fragment) != std::string::npos) ++n;
    return n;
}

std::string FormatFloat(float v) {
    // Up to 7 significant digits, as a single-precision value prints.
    char buf[32];
    // 2.50 prints as 2.5, while 12345678 becomes 1.234568e+07.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}
