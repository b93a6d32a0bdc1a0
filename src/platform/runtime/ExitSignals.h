#pragma once
// SIGINT, SIGTERM and SIGHUP end a run as closing its window does: the
// handler only notes the signal, and the runtime's loop then quits on its own
// thread, so the game saves before it ends. The same signal once more ends
// the process at once, as the first would have without us.

namespace morvi::platform {

class ExitSignals {
public:
    ExitSignals() = delete;

    // Puts the handler on the three signals.
    static void install();
    // The signal noted and not yet taken; 0 when none.
    static int take();
    // Its name ("SIGTERM").
    static const char* name(int signal);
};

}  // namespace morvi::platform
