#pragma once
// Plays an input script on the frame clock as if the device sent it: every
// action becomes stage input queued for the next frame, so it goes through
// the same hit testing and signals as a real touch. What only the game knows
// (where a text or a grid cell is, how to take a picture) comes through the
// targets. An action that cannot be done is a line on stderr; the script
// goes on.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/runtime/InputScript.h"
#include "platform/runtime/Runtime.h"

namespace morvi::platform {

class ScriptPlayer {
public:
    using Point = std::pair<double, double>;
    struct Targets {
        // The stage point of the element showing the text, or none.
        std::function<std::optional<Point>(const std::string& text)> text;
        // The stage point of a cell of the running level, or none.
        std::function<std::optional<Point>(std::int32_t column, std::int32_t row)> cell;
        // Writes the frame to the file; false (the reason on stderr) when it cannot.
        std::function<bool(const std::string& file)> shot;
    };

    ScriptPlayer(Runtime& runtime, InputScript script, Targets targets);
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    void setTargets(Targets targets) { m_targets = std::move(targets); }
    bool finished() const { return m_next >= m_script.actions().size() && !m_pendingRelease; }

private:
    void o_frame();
    // False when the action leaves the rest for a later frame.
    bool o_run(const InputScript::Action& action);
    void o_pointer(const char* type, double x, double y);
    void o_tapAt(double x, double y);
    void o_fail(const InputScript::Action& action, const std::string& why) const;

    Runtime& m_runtime;
    InputScript m_script;
    Targets m_targets;
    std::size_t m_next = 0;
    std::int64_t m_waiting = 0;
    std::optional<Point> m_pendingRelease;
    Connection m_frameSlot;
};

}  // namespace morvi::platform
