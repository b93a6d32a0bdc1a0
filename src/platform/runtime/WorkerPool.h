#pragma once
// A few worker threads for the pure CPU work of loading (decoding pictures,
// premultiplying pages, text filters), so that it runs beside the game's
// thread instead of stalling a frame. Jobs run first in, first out; one
// still queued when the pool goes is run before it is destroyed, so that
// whoever waits for a result always gets it.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace morvi::platform {

class WorkerPool {
public:
    explicit WorkerPool(std::size_t threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The job must not throw; it may run at once on a worker, while the caller goes on.
    void post(std::function<void()> job);

    // The process's pool: a few threads, fewer than the cores, so that the
    // game's thread and the driver keep theirs.
    static WorkerPool& shared();

private:
    void o_work();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

}  // namespace morvi::platform
