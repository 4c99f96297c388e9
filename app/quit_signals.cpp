#include "app/quit_signals.h"

#include <csignal>

namespace {
volatile std::sig_atomic_t g_received = 0;

void OnSignal(int signo) {
    g_received = signo;
    // The next one is not caught: a teardown that hangs can still be interrupted.
    std::signal(signo, SIG_DFL);
}
}  // namespace

namespace QuitSignals {
void Install() {
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    // A closed terminal ends the run as a quit does, saving what waits.
    sigaction(SIGHUP, &sa, nullptr);
    // A closed console (`courtside | head -1`) is no reason to stop: writes to it just fail.
    std::signal(SIGPIPE, SIG_IGN);
}

int Received() { return g_received; }
}  // namespace QuitSignals
