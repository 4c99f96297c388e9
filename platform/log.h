#pragma once
// The engine's log: plain lines, no levels. Lines go to standard error and, when asked, to a
// file; tests capture them to assert on what the game reported.
#include <string>
#include <string_view>
#include <vector>

class Log {
public:
    static void Write(std::string_view line);

    // Echo to standard error (on by default; the tests turn it off to keep their output short).
    static void SetEcho(bool echo);
    static bool OpenFile(const std::string& path);
    static void CloseFile();

    static void StartCapture();
    static void StopCapture();
    static const std::vector<std::string>& Captured();
    static bool Contains(std::string_view fragment);
    static int Count(std::string_view fragment);
};

// Formats a float the way the game's log lines show numbers: shortest form, no trailing zeros.
std::string FormatFloat(float v);
