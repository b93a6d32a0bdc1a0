#pragma once
// Writes the player's input as an input script (--record FILE): presses,
// moves while pressed, releases, the named keys and typed text, with the
// frames between them as waits, so that a play can be replayed headless.
// Each line is flushed at once.

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/StageEvent.h"

namespace morvi::platform {

class InputRecorder {
public:
    // Check opened() afterwards; the reason is in error.
    InputRecorder(Runtime& runtime, const std::string& file, std::string& error);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    bool opened() const { return m_out != nullptr; }

private:
    void o_event(const StageEvent& event);
    void o_line(const std::string& line);

    Runtime& m_runtime;
    std::FILE* m_out = nullptr;
    // The frame a replay queues the last written line on.
    std::uint64_t m_lastFrame = 0;
    bool m_pressed = false;
    Connection m_slot;
};

}  // namespace morvi::platform
