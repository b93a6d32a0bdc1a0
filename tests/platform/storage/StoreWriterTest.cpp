/*
 * Holds the first job of a StoreWriter in a spin on atomic flags, so that later posts have to
 * queue behind it, then checks which jobs ran and in what order. Jobs append to one shared list
 * under a mutex; the test reads it once wait() has returned or the writer is gone.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/storage/StoreWriter.h"

using morvi::platform::StoreWriter;

TEST(StoreWriter, RunsInOrderKeepsOnlyTheNewestWaitingWriteOfAFileAndFinishesAllBeforeItGoes) {
    std::mutex mutex;
    std::vector<std::string> ran;
    // busy tells the test that the first job has started, and release lets it finish. Without the
    // wait for busy, a1 might still be queued when a2 is posted and be replaced by it.
    std::atomic<bool> busy{false}, release{false};
    const auto record = [&](std::string what) {
        return [&, what] {
            std::lock_guard lock(mutex);
            ran.push_back(what);
        };
    };
    {
        StoreWriter writer;
        writer.post("a.json", [&] {
            busy = true;
            while (!release) std::this_thread::yield();
            std::lock_guard lock(mutex);
            ran.push_back("a1");
        });
        while (!busy) std::this_thread::yield();
        // While a.json is being written, two more of b.json wait: the newer replaces the older.
        writer.post("b.json", record("b1"));
        writer.post("a.json", record("a2"));
        writer.post("b.json", record("b2"));
        // The count includes the running job: a1, plus the waiting b2 and a2.
        EXPECT_EQ(writer.pending(), 3u);
        release = true;
        writer.wait();
        // b2 takes over the queue place of b1, so it runs before a2 although it was posted later.
        EXPECT_EQ(ran, (std::vector<std::string>{"a1", "b2", "a2"}));
        EXPECT_EQ(writer.pending(), 0u);
        // Posted and left at once: the writer finishes it before it goes.
        writer.post("c.json", [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::lock_guard lock(mutex);
            ran.push_back("c");
        });
    }
    // The writer was destroyed at the end of the block above, so no job can still be appending and
    // the list is read without the lock.
    EXPECT_EQ(ran.back(), "c");
}
