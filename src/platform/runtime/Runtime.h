#pragma once
// The application runtime the game runs on: frame source, clocks, one-shot
// timers, RNG, lifecycle, input and device details. One thread: each frame
// delivers, in order, the queued input and lifecycle events, the ends of
// background work, the due timers, then the frame event.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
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
    Runtime();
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

    // Work that needs nothing of the game (decoding a file's bytes): in a
    // runtime that runs in real time (a window) on the worker pool, with
    // `done` on the game's thread in the first frame after it finished;
    // elsewhere both at once, inside this call, so that a run on the virtual
    // clock takes the same frames on any machine. 0 when it ran at once: then
    // `done` has run, and whatever it released is gone.
    TimerId runInBackground(std::function<void()> work, std::function<void()> done);
    // Drops the `done` of the work, first waiting for the work to end if it
    // still runs, so that what the work uses may go once this returns;
    // false when no `done` was waiting under the id.
    bool cancelBackground(TimerId id);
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
    // One frame: queued events, finished background work, due timers, the frame event.
    void runFrame();
    // Background work goes to the worker pool from here on.
    void useWorkers() { m_workers = true; }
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
    // What the pool's threads hand back: the ids of finished work, in the order they finished.
    struct Finished {
        std::mutex mutex;
        std::condition_variable ended;
        std::set<TimerId> running;
        std::vector<TimerId> ids;
    };
    void deliverQueued();
    void deliverFinished();
    void runDueTimers();
    void guarded(const std::function<void()>& work);
    void reportUncaught(const std::string& what);

    std::deque<Queued> m_queue;
    // Due time, then id: timers with the same due time run in the order set.
    std::map<std::pair<std::int64_t, TimerId>, std::function<void()>> m_timers;
    std::map<TimerId, std::int64_t> m_timerDue;
    std::vector<std::pair<std::int64_t, TimerId>> m_dueScratch;
    TimerId m_nextTimer = 1;
    bool m_workers = false;
    std::shared_ptr<Finished> m_finished = std::make_shared<Finished>();
    std::map<TimerId, std::function<void()>> m_waitingDone;
    std::uint64_t m_frameCount = 0;
    bool m_exitRequested = false;
    int m_exitCode = 0;
};

}  // namespace morvi::platform
