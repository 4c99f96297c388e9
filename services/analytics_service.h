#pragma once
// The analytics and crash-and-performance reporting services' switches. This build has no such
// services: the switches keep their state and every change is logged, so what the player agreed
// to can be seen and tested.
class AnalyticsService {
public:
    static void SetInitializeOnStartup(bool on);
    static void SetEnabled(bool on);
    static void SetLimitUserTracking(bool on);
    static void SetDeviceStatsEnabled(bool on);
    static void SetPerformanceReportingEnabled(bool on);

    static bool initializeOnStartup() { return _initializeOnStartup; }
    static bool enabled() { return _enabled; }
    static bool limitUserTracking() { return _limitUserTracking; }
    static bool deviceStatsEnabled() { return _deviceStats; }
    static bool performanceReportingEnabled() { return _performanceReporting; }
    // As the services start, without a line: a new launch has said nothing yet.
    static void ResetProcessState();

private:
    // As the services start: everything on until the privacy component says otherwise.
    static inline bool _initializeOnStartup = true;
    static inline bool _enabled = true;
    static inline bool _limitUserTracking = false;
    static inline bool _deviceStats = true;
    static inline bool _performanceReporting = true;
};
