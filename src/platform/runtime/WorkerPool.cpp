/*
 * Runs posted jobs on a fixed set of threads that share one queue, guarded by one mutex.
 */
#include "platform/runtime/WorkerPool.h"

#include <algorithm>

namespace morvi::platform {

WorkerPool::WorkerPool(std::size_t threads) {
    for (std::size_t i = 0; i < std::max<std::size_t>(1, threads); ++i) m_threads.emplace_back([this] { o_work(); });
}

WorkerPool::~WorkerPool() {
    {
        // Set under the mutex, so a worker about to sleep cannot miss the wake-up.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads) thread.join();
}

void WorkerPool::post(std::function<void()> job) {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

WorkerPool& WorkerPool::shared() {
    // hardware_concurrency() may return 0, which the clamp raises to 1; 16 cores give 4 threads.
    static WorkerPool pool(std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, 4));
    return pool;
}

void WorkerPool::o_work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // Stopping drains the queue first.
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_jobs.empty()) return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // Runs with the mutex released, so other workers can take jobs and this one can post more.
        job();
    }
}

}  // namespace morvi::platform
