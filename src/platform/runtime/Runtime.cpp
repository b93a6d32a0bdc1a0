#include "platform/runtime/Runtime.h"

#include <cmath>
#include <cstdio>
#include <exception>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/debug/debugLog.h"
#include "platform/runtime/ExitSignals.h"
#include "platform/runtime/WorkerPool.h"

namespace morvi::platform {

Runtime::Runtime() {
#if defined(__GLIBC__)
    // Pictures, pages and sounds made on the workers are freed on the game's
    // thread, and every free of a big mapped block raises glibc's mmap
    // threshold: the next big blocks land in the arenas, where what is freed
    // stays resident (some 25 MB at the menu). Fixed, the threshold keeps
    // every block this big in a mapping of its own, handed back when freed.
    static const bool fixed = mallopt(M_MMAP_THRESHOLD, 1024 * 1024) == 1;
    (void)fixed;
#endif
}

void Runtime::reclaimMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

TimerId Runtime::setTimeout(double ms, std::function<void()> callback) {
    const std::int64_t delay = std::isfinite(ms) && ms > 0 ? static_cast<std::int64_t>(std::ceil(ms)) : 0;
    const TimerId id = m_nextTimer++;
    const std::int64_t due = getTimer() + delay;
    m_timers.emplace(std::make_pair(due, id), std::move(callback));
    m_timerDue.emplace(id, due);
    return id;
}

bool Runtime::clearTimeout(TimerId id) {
    auto it = m_timerDue.find(id);
    if (it == m_timerDue.end()) return false;
    m_timers.erase(std::make_pair(it->second, id));
    m_timerDue.erase(it);
    return true;
}

TimerId Runtime::runInBackground(std::function<void()> work, std::function<void()> done) {
    if (!m_workers) {
        work();
        done();
        return 0;
    }
    const TimerId id = m_nextTimer++;
    m_waitingDone.emplace(id, std::move(done));
    {
        const std::lock_guard<std::mutex> lock(m_finished->mutex);
        m_finished->running.insert(id);
    }
    WorkerPool::shared().post([id, finished = m_finished, work = std::move(work)] {
        work();
        {
            const std::lock_guard<std::mutex> lock(finished->mutex);
            finished->running.erase(id);
            finished->ids.push_back(id);
        }
        finished->ended.notify_all();
    });
    return id;
}

bool Runtime::cancelBackground(TimerId id) {
    if (m_waitingDone.erase(id) == 0) return false;
    std::unique_lock<std::mutex> lock(m_finished->mutex);
    m_finished->ended.wait(lock, [&] { return m_finished->running.count(id) == 0; });
    return true;
}

void Runtime::deliverFinished() {
    std::vector<TimerId> ids;
    {
        const std::lock_guard<std::mutex> lock(m_finished->mutex);
        ids.swap(m_finished->ids);
    }
    for (const TimerId id : ids) {
        auto it = m_waitingDone.find(id);
        if (it == m_waitingDone.end()) continue;  // cancelled
        std::function<void()> done = std::move(it->second);
        m_waitingDone.erase(it);
        guarded(done);
    }
}

void Runtime::exit(int code) {
    if (m_exitRequested) return;
    m_exitRequested = true;
    m_exitCode = code;
}

void Runtime::queueInput(StageEvent event) { m_queue.push_back(Queued{true, std::move(event), Lifecycle::Activate}); }

void Runtime::queueLifecycle(Lifecycle what) { m_queue.push_back(Queued{false, StageEvent{}, what}); }

void Runtime::quitOnExitSignal() {
    const int signal = ExitSignals::take();
    if (signal == 0 || m_exitRequested) return;
    debugLog("runtime", "%s: saving and quitting", ExitSignals::name(signal));
    queueLifecycle(Lifecycle::Exiting);
}

void Runtime::runFrame() {
    deliverQueued();
    deliverFinished();
    runDueTimers();
    guarded([this] { m_stage.deliverFrame(); });
    ++m_frameCount;
}

void Runtime::deliverQueued() {
    // Events queued while delivering wait for the next frame.
    std::size_t count = m_queue.size();
    while (count-- > 0 && !m_queue.empty()) {
        Queued q = std::move(m_queue.front());
        m_queue.pop_front();
        guarded([&] {
            if (q.isInput) {
                m_stage.deliver(q.event);
                return;
            }
            switch (q.lifecycle) {
                case Lifecycle::Activate: activate.dispatch(); break;
                case Lifecycle::Deactivate: deactivate.dispatch(); break;
                case Lifecycle::Exiting:
                    exiting.dispatch();
                    exit(m_exitCode);
                    break;
            }
        });
    }
}

void Runtime::runDueTimers() {
    const std::int64_t now = getTimer();
    // Taken before any runs: a timer set by a timer callback waits for a later frame.
    m_dueScratch.clear();
    for (const auto& entry : m_timers) {
        if (entry.first.first > now) break;
        m_dueScratch.push_back(entry.first);
    }
    for (const auto& key : m_dueScratch) {
        auto it = m_timers.find(key);
        if (it == m_timers.end()) continue;  // cleared by an earlier callback
        std::function<void()> callback = std::move(it->second);
        m_timers.erase(it);
        m_timerDue.erase(key.second);
        guarded(callback);
    }
}

void Runtime::guarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        reportUncaught(e.what());
    } catch (...) {
        reportUncaught("unknown exception");
    }
}

void Runtime::reportUncaught(const std::string& what) {
    debugLog("runtime", "uncaught error: %s", what.c_str());
    if (uncaughtError.numListeners() == 0) {
        exit(1);
        return;
    }
    try {
        uncaughtError.dispatch(what);
    } catch (...) {
        // The error path itself failed: nothing is left to save safely.
        exit(1);
    }
}

}  // namespace morvi::platform
