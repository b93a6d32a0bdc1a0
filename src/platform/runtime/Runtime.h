#pragma once
// The application runtime the game runs on: frame source, clocks, one-shot
// timers, RNG, lifecycle, input and device details. One thread: each frame
// delivers, in order, the queued input and lifecycle events, the due timers,
// then the frame event.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/DeviceInfo.h"
#include "platform/runtime/Stage.h"
#include "platform/signals/Signal.h"

namespace morvi::platform {

using TimerId = std::uint64_t;

class Runtime {
public:
    virtual ~Runtime() = default;

    Stage& stage() { return m_stage; }
    const DeviceInfo& device() const { return m_device; }

    // Milliseconds since start.
    virtual std::int64_t getTimer() const = 0;
    // Milliseconds since 1970.
    virtual double wallClock() const = 0;
    // Uniform in [0, 1).
    virtual double random() = 0;
    std::uint64_t frameCount() const { return m_frameCount; }

    // One-shot timer, run on the first frame at or after getTimer() + ms.
    TimerId setTimeout(double ms, std::function<void()> callback);
    bool clearTimeout(TimerId id);

    // The device's request to reclaim memory: the heap's free pages go back
    // to the system, so that what was freed stops counting as resident.
    void reclaimMemory();

    // http(s) addresses only.
    virtual bool openUrl(const std::string& url) = 0;
    virtual void setFullScreen(bool) {}
    virtual void keepAwake(bool) {}
    // A text input has the focus: the platform sends typed text (and may
    // show its on-screen keyboard) while on.
    virtual void setTextInputActive(bool) {}

    // Ends the run after the current frame.
    void exit(int code);
    bool exitRequested() const { return m_exitRequested; }
    int exitCode() const { return m_exitCode; }

    // Input as if the device had sent it (a script): delivered with the
    // next frame's input, through the same hit testing and signals.
    void injectInput(StageEvent event) { queueInput(std::move(event)); }

    Signal<> activate;
    Signal<> deactivate;
    Signal<> exiting;  // the window is closing; last chance to save
    // An exception escaped a frame. Without a listener the runtime reports it and exits with 1.
    Signal<const std::string&> uncaughtError;

protected:
    enum class Lifecycle { Activate, Deactivate, Exiting };

    // Queued by the subclass as the platform reports them; delivered by runFrame.
    void queueInput(StageEvent event);
    void queueLifecycle(Lifecycle what);
    // One frame: queued events, due timers, the frame event.
    void runFrame();
    // A loop's pass: an exit signal (ExitSignals) noted since the last pass
    // quits as the window's closing does, on the next frame.
    void quitOnExitSignal();

    Stage m_stage;
    DeviceInfo m_device;

private:
    struct Queued {
        bool isInput;
        StageEvent event;
        Lifecycle lifecycle;
    };
    void deliverQueued();
    void runDueTimers();
    void guarded(const std::function<void()>& work);
    void reportUncaught(const std::string& what);

    std::deque<Queued> m_queue;
    // Due time, then id: timers with the same due time run in the order set.
    std::map<std::pair<std::int64_t, TimerId>, std::function<void()>> m_timers;
    std::map<TimerId, std::int64_t> m_timerDue;
    std::vector<std::pair<std::int64_t, TimerId>> m_dueScratch;
    TimerId m_nextTimer = 1;
    std::uint64_t m_frameCount = 0;
    bool m_exitRequested = false;
    int m_exitCode = 0;
};

}  // namespace morvi::platform
