/*
 * Turns the actions of an input script into stage events, driven by the stage's frame event. Each
 * frame first sends the release a tap still owes, then counts down a wait, then takes actions
 * until one asks for a later frame. Events go into the runtime's queue, so what is injected in one
 * frame reaches the stage at the start of the next.
 */
#include "platform/runtime/ScriptPlayer.h"


#include "platform/debug/debugLog.h"
#include "platform/runtime/StageEvent.h"

namespace morvi::platform {

ScriptPlayer::ScriptPlayer(Runtime& runtime, InputScript script, Targets targets)
    : m_runtime(runtime), m_script(std::move(script)), m_targets(std::move(targets)) {
    m_frameSlot = m_runtime.stage().enterFrame().connect([this] { o_frame(); });
}

void ScriptPlayer::o_frame() {
    // A tap's release comes one frame after its press.
    if (m_pendingRelease) {
        o_pointer(StageEvent::MOUSE_UP, m_pendingRelease->first, m_pendingRelease->second);
        m_pendingRelease.reset();
    }
    // A wait of 3 taken in frame 10 counts down to 2 and 1 in frames 11 and 12, then reaches 0 in
    // frame 13, which goes on with the next action.
    if (m_waiting > 0 && --m_waiting > 0) return;
    while (m_next < m_script.actions().size()) {
        // The index moves on before the action runs, so one that fails is reported once and not
        // tried again.
        const InputScript::Action& action = m_script.actions()[m_next++];
        if (!o_run(action)) return;
    }
}

bool ScriptPlayer::o_run(const InputScript::Action& action) {
    using K = InputScript::Kind;
    switch (action.kind) {
        case K::Wait:
            m_waiting = action.frames;
            return action.frames == 0;
        case K::Tap:
            o_tapAt(action.x, action.y);
            return false;
        case K::Press:
            o_pointer(StageEvent::MOUSE_MOVE, action.x, action.y);
            o_pointer(StageEvent::MOUSE_DOWN, action.x, action.y);
            return true;
        case K::Move:
            o_pointer(StageEvent::MOUSE_MOVE, action.x, action.y);
            return true;
        case K::Release:
            o_pointer(StageEvent::MOUSE_MOVE, action.x, action.y);
            o_pointer(StageEvent::MOUSE_UP, action.x, action.y);
            return true;
        case K::TapCell: {
            // An unset target gives no point either, and so the same message; the casts drop a
            // fraction, so 2.7 means column 2.
            const auto at = m_targets.cell ? m_targets.cell(static_cast<std::int32_t>(action.x),
                                                            static_cast<std::int32_t>(action.y))
                                           : std::nullopt;
            if (!at) {
                o_fail(action, "no level is running");
                return true;
            }
            o_tapAt(at->first, at->second);
            return false;
        }
        case K::TapText: {
            const auto at = m_targets.text ? m_targets.text(action.text) : std::nullopt;
            if (!at) {
                o_fail(action, "nothing tappable shows '" + action.text + "'");
                return true;
            }
            o_tapAt(at->first, at->second);
            return false;
        }
        case K::Key: {
            StageEvent down{StageEvent::KEY_DOWN, m_runtime.stage().mouseX(), m_runtime.stage().mouseY(),
                            action.keyCode, 0, {}};
            // Copied before the move below takes the contents of down; both events reach the same
            // frame, unlike a tap's.
            StageEvent up = down;
            up.type = StageEvent::KEY_UP;
            m_runtime.injectInput(std::move(down));
            m_runtime.injectInput(std::move(up));
            return true;
        }
        case K::Type: {
            StageEvent typed{StageEvent::TEXT_INPUT, m_runtime.stage().mouseX(), m_runtime.stage().mouseY(), 0, 0,
                             action.text};
            m_runtime.injectInput(std::move(typed));
            return true;
        }
        case K::Shot:
            // The target is called at once, while input injected earlier in this frame is still
            // queued; a wait of 1 in between lets that input arrive first.
            if (!m_targets.shot) o_fail(action, "no picture to write here");
            else if (!m_targets.shot(action.text)) o_fail(action, "the picture was not written");
            return true;
    }
    return true;
}

void ScriptPlayer::o_pointer(const char* type, double x, double y) {
    m_runtime.injectInput(StageEvent{type, x, y, 0, 0, {}});
}

void ScriptPlayer::o_tapAt(double x, double y) {
    o_pointer(StageEvent::MOUSE_MOVE, x, y);
    o_pointer(StageEvent::MOUSE_DOWN, x, y);
    // o_frame sends it in the next frame ahead of any new action, so two taps in a row arrive as
    // press, release, press, release.
    m_pendingRelease = Point{x, y};
}

void ScriptPlayer::o_fail(const InputScript::Action& action, const std::string& why) const {
    debugLog("input", "script line %d: %s", action.line, why.c_str());
}

}  // namespace morvi::platform
