/*
 * Shares one platform stage among many callbacks. For each event type it keeps a callback list and
 * a single platform connection, made with the first callback and dropped with the last; o_dispatch
 * passes events from one to the other. Frame events are relayed separately. After _dispose,
 * queries return zero or null and setters do nothing.
 */
#include "foundation/GlobalStage.h"

#include <algorithm>
#include <stdexcept>

#include "platform/data/IllegalOperationError.h"
#include "platform/data/IntCast.h"

namespace morvi::foundation {

GlobalStage::GlobalStage(platform::Stage* stage) : m_stage(stage) {
    if (!stage) throw std::invalid_argument("stage is null");
    m_frameListener = relay(m_stage->enterFrame(), m_onEnterFrame);
}

GlobalStage::~GlobalStage() { _dispose(); }

void GlobalStage::_addEventListener(const std::string& type, const EventCallback& callback) {
    if (m_disposed) throw platform::IllegalOperationError("GlobalStage is disposed");
    auto& list = m_callbacks[type];
    // Duplicates are not filtered: a callback added twice is called twice per event and needs two
    // removals.
    list.push_back(callback);
    if (!m_platformListeners.contains(type)) {
        m_platformListeners[type] =
            m_stage->events(type).connect([this, type](const platform::StageEvent& e) { o_dispatch(type, e); });
    }
}

void GlobalStage::_removeEventListener(const std::string& type, const EventCallback& callback) {
    auto it = m_callbacks.find(type);
    if (it == m_callbacks.end()) return;
    auto& list = it->second;
    auto found = std::find(list.begin(), list.end(), callback);
    if (found == list.end()) return;
    list.erase(found);
    if (!list.empty()) return;
    m_callbacks.erase(it);
    m_platformListeners.erase(type);
}

void GlobalStage::o_dispatch(const std::string& type, const platform::StageEvent& event) {
    // The live list is walked: changes made by a callback act on this dispatch.
    for (std::size_t i = 0;; ++i) {
        // Looked up again on each pass, because a callback may remove the last entry and with it
        // the whole list.
        auto it = m_callbacks.find(type);
        if (it == m_callbacks.end() || i >= it->second.size() || m_muted) return;
        EventCallback callback = it->second[i];  // held: the callback may remove itself
        callback(event);
    }
}

std::uint32_t GlobalStage::_frameRate() const { return m_stage ? m_stage->frameRate() : 0; }

void GlobalStage::_frameRate(std::uint32_t fps) {
    if (m_stage) m_stage->frameRate(fps);
}

// The stage pointer is null after disposal, hence the fallback to 0.
std::int32_t GlobalStage::_width() const { return m_stage ? m_stage->width() : 0; }
std::int32_t GlobalStage::_height() const { return m_stage ? m_stage->height() : 0; }
std::int32_t GlobalStage::_mouseX() const { return m_stage ? platform::IntCast::toInt32(m_stage->mouseX()) : 0; }
std::int32_t GlobalStage::_mouseY() const { return m_stage ? platform::IntCast::toInt32(m_stage->mouseY()) : 0; }

platform::InteractiveObject* GlobalStage::_stageFocus() const { return m_stage ? m_stage->focus() : nullptr; }

void GlobalStage::_stageFocus(platform::InteractiveObject* object) {
    if (m_stage) m_stage->focus(object);
}

void GlobalStage::_dispose() {
    if (m_disposed) return;
    // Set first, so a later call, such as the destructor's, returns at once.
    m_disposed = true;
    m_frameListener.disconnect();
    m_platformListeners.clear();
    m_stage = nullptr;
    m_callbacks.clear();
    m_onEnterFrame.removeAll();
}

}  // namespace morvi::foundation
