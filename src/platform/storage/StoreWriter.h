#pragma once
// The store writer: one worker thread that runs the device writes of stores,
// one after another in the order they were handed over, so that the game's
// thread only makes the bytes. A write still waiting when a newer one for the
// same file arrives is replaced by it: only the newest bytes matter.
//
// Whoever writes a store on its own thread first waits for the writer
// (`wait`), so an older write can never land after a newer one. The writer
// finishes every write it holds before it is destroyed.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace morvi::platform {

class StoreWriter {
public:
    StoreWriter();
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Runs the job on the worker; `key` names the file it writes.
    void post(const std::string& key, std::function<void()> job);
    // Returns once every job posted before the call has finished.
    void wait();
    // Jobs posted and not yet finished.
    std::size_t pending() const;

private:
    struct Job {
        std::string key;
        std::function<void()> run;
    };
    void o_work();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    bool m_running = false;  // a job is being written
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace morvi::platform
