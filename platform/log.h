#pragma once
// The engine's log: plain lines, each at a level. The game's own diagnostic lines are at the
// debug level (Write); start-up facts are info, and what went wrong is a warning or an error.
// The console (standard error) shows info and above unless asked for more (--verbose); a log
// file, when asked, gets every line, and so do the tests, which capture them to assert on what
// the game reported.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    // A line of the game's own trace, at the debug level.
    static void Write(std::string_view line) { Line(LogLevel::Debug, line); }
    static void Info(std::string_view line) { Line(LogLevel::Info, line); }
    static void Warning(std::string_view line) { Line(LogLevel::Warning, line); }
    static void Error(std::string_view line) { Line(LogLevel::Error, line); }
    static void Line(LogLevel level, std::string_view line);
    // Whether a debug line would be kept anywhere (the console at --verbose, a log file, a test's
    // capture). A line built from pieces asks first, so a match formats nothing nobody reads.
    static bool WantsDebug();

    // The lowest level the console shows (info by default).
    static void SetConsoleLevel(LogLevel level);
    static LogLevel consoleLevel();
    // Echo to the console at all (on by default; the tests turn it off to keep their output
    // short), and where the console is (standard error unless a test gives a file).
    static void SetEcho(bool echo);
    static void SetConsole(FILE* stream);
    static bool OpenFile(const std::string& path);
    static void CloseFile();

    static void StartCapture();
    static void StopCapture();
    static const std::vector<std::string>& Captured();
    // The level of each captured line, in the same order.
    static const std::vector<LogLevel>& CapturedLevels();
    static bool Contains(std::string_view fragment);
    static int Count(std::string_view fragment);
};

// Formats a float the way the game's log lines show numbers: shortest form, no trailing zeros.
std::string FormatFloat(float v);
