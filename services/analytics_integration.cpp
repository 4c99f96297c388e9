/*
 * Writes the event name to the log, whether or not Init has been called.
 */
#include "services/analytics_integration.h"

#include "platform/log.h"

void AnalyticsIntegration::LogEvent(const std::string& eventName) { Log::Write("Analytics event: " + eventName); }
