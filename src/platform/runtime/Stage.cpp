/*
 * Takes each input event from the runtime through a fixed path: the mute check, the pointer
 * record, the capture signal, then the signal of the event's own type. Per-type signals are made
 * on request and stay in the map afterwards.
 */
#include "platform/runtime/Stage.h"

namespace morvi::platform {

Stage::EventSignal& Stage::events(std::string_view type) {
    auto it = m_events.find(type);
    if (it == m_events.end()) it = m_events.emplace(std::string(type), std::make_unique<EventSignal>()).first;
    return *it->second;
}

bool Stage::hasListeners(std::string_view type) const {
    auto it = m_events.find(type);
    return it != m_events.end() && it->second->numListeners() > 0;
}

void Stage::setSize(std::int32_t width, std::int32_t height) {
    m_width = width;
    m_height = height;
}

void Stage::deliver(const StageEvent& event) {
    if (m_inputMuted) {
        const bool backKey = (event.type == StageEvent::KEY_DOWN || event.type == StageEvent::KEY_UP) &&
                             event.keyCode == StageEvent::BACK_KEY;
        if (!backKey) return;
    }
    if (event.type == StageEvent::MOUSE_DOWN || event.type == StageEvent::MOUSE_UP ||
        event.type == StageEvent::MOUSE_MOVE) {
        m_mouseX = event.stageX;
        m_mouseY = event.stageY;
    }
    m_inputCapture.dispatch(event);
    // Looked up only after the capture signal has run, so a signal that a capture listener has
    // just created still gets this event.
    auto it = m_events.find(event.type);
    if (it != m_events.end()) it->second->dispatch(event);
}

}  // namespace morvi::platform
