/*
 * Keeps process-wide switches whose public setters all go through Set, which stores and logs a
 * value only when it differs from the present one. ResetProcessState writes the fields directly
 * and so stays silent.
 */
#include "services/analytics_service.h"

#include <string>

#include "platform/log.h"

namespace {
void Set(bool& field, bool on, const char* name) {
    if (field == on) return;  // only changes are worth a line
    field = on;
    Log::Write(std::string("Analytics ") + name + (on ? " on" : " off"));
}
}  // namespace

void AnalyticsService::SetInitializeOnStartup(bool on) { Set(_initializeOnStartup, on, "initializeOnStartup"); }
void AnalyticsService::SetEnabled(bool on) { Set(_enabled, on, "enabled"); }
void AnalyticsService::SetLimitUserTracking(bool on) { Set(_limitUserTracking, on, "limitUserTracking"); }
void AnalyticsService::SetDeviceStatsEnabled(bool on) { Set(_deviceStats, on, "deviceStatsEnabled"); }
void AnalyticsService::SetPerformanceReportingEnabled(bool on) {
    Set(_performanceReporting, on, "performanceReporting");
}

// These values repeat the initialisers in the header, so the two have to be changed together.
void AnalyticsService::ResetProcessState() {
    _initializeOnStartup = true;
    _enabled = true;
    // This switch restricts when on, the opposite sense to the other four, so false is its
    // permissive state.
    _limitUserTracking = false;
    _deviceStats = true;
    _performanceReporting = true;
}
