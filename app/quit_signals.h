#pragma once
// SIGTERM, SIGINT and SIGHUP ask the run to end: the frame loop sees the request at its next quit check
// and leaves through the normal teardown, so the events file, the log and the saved settings
// are complete. A second signal while that runs ends the process at once. SIGPIPE is ignored.
namespace QuitSignals {
void Install();
// The signal that asked to quit, or 0.
int Received();
}  // namespace QuitSignals
