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
}

int Received() { return g_received; }
}  // namespace QuitSignals
