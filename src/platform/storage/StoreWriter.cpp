/*
 * Posting threads and the worker share a job queue and two flags under one mutex. The worker runs
 * jobs with that mutex released, then signals idle once the queue is empty.
 */
#include "platform/storage/StoreWriter.h"

#include <algorithm>
#include <utility>

namespace morvi::platform {

// The thread is declared last in the class, so the mutex and queue exist before the worker uses
// them.
StoreWriter::StoreWriter() : m_thread([this] { o_work(); }) {}

StoreWriter::~StoreWriter() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void StoreWriter::post(const std::string& key, std::function<void()> job) {
    {
        std::lock_guard lock(m_mutex);
        auto waiting = std::find_if(m_jobs.begin(), m_jobs.end(), [&](const Job& j) { return j.key == key; });
        // The newer job takes the old one's place in line: A, B, A runs the second A, then B.
        if (waiting != m_jobs.end())
            waiting->run = std::move(job);
        else
            m_jobs.push_back(Job{key, std::move(job)});
    }
    m_wake.notify_one();
}

void StoreWriter::wait() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_running; });
}

std::size_t StoreWriter::pending() const {
    std::lock_guard lock(m_mutex);
    return m_jobs.size() + (m_running ? 1 : 0);
}

void StoreWriter::o_work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        // Stopping still writes what is held: the player's last save.
        if (m_jobs.empty()) return;
        Job job = std::move(m_jobs.front());
        // Off the queue before it runs, so a post under its key meanwhile queues a new job.
        m_jobs.pop_front();
        m_running = true;
        lock.unlock();
        job.run();
        lock.lock();
        m_running = false;
        if (m_jobs.empty()) m_idle.notify_all();
    }
}

}  // namespace morvi::platform
