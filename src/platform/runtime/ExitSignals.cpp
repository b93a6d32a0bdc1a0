#include "platform/runtime/ExitSignals.h"

#include <signal.h>

#include <atomic>

namespace morvi::platform {

namespace {

// Only this is touched inside the handler: a lock-free atomic is safe there.
std::atomic<int> g_received{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void noteSignal(int signal) { g_received.store(signal); }

}  // namespace

void ExitSignals::install() {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // Once: the next one gets the default action and ends the process.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

int ExitSignals::take() { return g_received.exchange(0); }

const char* ExitSignals::name(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
        default: return "a signal";
    }
}

}  // namespace morvi::platform
