/*
 * Turns the events heard on the stage's capture signal into lines that InputScript::parse reads
 * back. o_event() chooses which events matter and words them, and o_line() puts the passed frames
 * before them as a wait. The listener is connected only once the file is open, so o_line() can
 * write without checking m_out.
 */
#include "platform/runtime/InputRecorder.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/runtime/InputScript.h"

namespace morvi::platform {

namespace {
std::string point(double x, double y) {
    char buffer[64];
    // Tenths of a pixel are kept, and %g drops a trailing zero: 103.26 becomes 103.3 and 40.0
    // becomes 40.
    std::snprintf(buffer, sizeof buffer, "%g %g", std::round(x * 10) / 10, std::round(y * 10) / 10);
    return buffer;
}
}  // namespace

InputRecorder::InputRecorder(Runtime& runtime, const std::string& file, std::string& error) : m_runtime(runtime) {
    m_out = std::fopen(file.c_str(), "w");
    if (!m_out) {
        error = "cannot write the recording to '" + file + "': " + std::strerror(errno);
        return;
    }
    std::fputs("# recorded input; replay with --script\n", m_out);
    m_slot = m_runtime.stage().inputCapture().connect([this](const StageEvent& event) { o_event(event); });
}

InputRecorder::~InputRecorder() {
    if (m_out) std::fclose(m_out);
}

void InputRecorder::o_event(const StageEvent& event) {
    const std::string type = event.type;
    if (type == StageEvent::MOUSE_DOWN) {
        m_pressed = true;
        o_line("press " + point(event.stageX, event.stageY));
    } else if (type == StageEvent::MOUSE_MOVE) {
        // Hovering changes nothing a replay needs.
        if (m_pressed) o_line("move " + point(event.stageX, event.stageY));
    } else if (type == StageEvent::MOUSE_UP) {
        m_pressed = false;
        o_line("release " + point(event.stageX, event.stageY));
    } else if (type == StageEvent::KEY_DOWN) {
        // A key without a name in InputScript has no script form, so it leaves no line.
        if (const auto name = InputScript::keyName(event.keyCode)) o_line("key " + *name);
    } else if (type == StageEvent::TEXT_INPUT) {
        // A line break would cut the text in two, and the second half would be read as an action
        // of its own.
        if (!event.text.empty() && event.text.find('\n') == std::string::npos) o_line("type " + event.text);
    }
}

void InputRecorder::o_line(const std::string& line) {
    // An event heard on frame F is replayed by queueing it on frame F - 1.
    const std::uint64_t frame = m_runtime.frameCount() > 0 ? m_runtime.frameCount() - 1 : 0;
    // With the last line on frame 4 and a frame count of 10, the event belongs to frame 9 and
    // "wait 5" comes first. Events of the same frame get no wait between them.
    if (frame > m_lastFrame) std::fprintf(m_out, "wait %llu\n", static_cast<unsigned long long>(frame - m_lastFrame));
    m_lastFrame = frame;
    std::fputs(line.c_str(), m_out);
    std::fputc('\n', m_out);
    std::fflush(m_out);
}

}  // namespace morvi::platform
