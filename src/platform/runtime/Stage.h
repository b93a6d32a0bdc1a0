#pragma once
// The platform stage: size, frame rate, pointer, focus, and one signal per
// input event type plus the frame event. The runtime owns it and feeds it.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/InteractiveObject.h"
#include "platform/runtime/StageEvent.h"
#include "platform/signals/Signal.h"

namespace morvi::platform {

class StageVideo;

class Stage {
public:
    using EventSignal = Signal<const StageEvent&>;

    // Listeners of one event type ("mouseDown", "keyDown", ...); made on first use.
    EventSignal& events(std::string_view type);
    bool hasListeners(std::string_view type) const;
    // Heard before the per-type signals: the scene graph's hit testing goes here,
    // so node signals see an event before the stage-wide callbacks.
    EventSignal& inputCapture() { return m_inputCapture; }
    Signal<>& enterFrame() { return m_enterFrame; }

    std::uint32_t frameRate() const { return m_frameRate; }
    void frameRate(std::uint32_t fps) { m_frameRate = fps == 0 ? 1 : fps; }
    std::int32_t width() const { return m_width; }
    std::int32_t height() const { return m_height; }
    double mouseX() const { return m_mouseX; }
    double mouseY() const { return m_mouseY; }
    InteractiveObject* focus() const { return m_focus; }
    void focus(InteractiveObject* object) { m_focus = object; }

    // The device's stage-video plane; none: the device has none. The owner
    // sets it and takes it off before it goes.
    StageVideo* video() const { return m_video; }
    void video(StageVideo* plane) { m_video = plane; }
    // While muted, every input event but the back key's is dropped (a video
    // playing full screen).
    bool inputMuted() const { return m_inputMuted; }
    void muteInput(bool muted) { m_inputMuted = muted; }

    // Runtime side.
    void setSize(std::int32_t width, std::int32_t height);
    void deliver(const StageEvent& event);
    void deliverFrame() { m_enterFrame.dispatch(); }

private:
    std::map<std::string, std::unique_ptr<EventSignal>, std::less<>> m_events;
    EventSignal m_inputCapture;
    Signal<> m_enterFrame;
    std::uint32_t m_frameRate = 40;
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
    double m_mouseX = 0;
    double m_mouseY = 0;
    InteractiveObject* m_focus = nullptr;
    StageVideo* m_video = nullptr;
    bool m_inputMuted = false;
};

}  // namespace morvi::platform
