#pragma once
// The one hook through which the game reports named events. It forwards nothing; the log
// line lets a developer see what would have been reported.
#include <string>

class AnalyticsIntegration {
public:
    static void Init() { _inited = true; }
    static void LogEvent(const std::string& eventName);

private:
    static inline bool _inited = false;
};
