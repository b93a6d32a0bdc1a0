/*
 * Drives a periodic availability probe with a virtual clock and a transport whose calls the tests
 * answer by hand. A test starts the monitor, finishes a recorded call and then steps the runtime
 * to the next interval; the fixture's listeners collect the statuses and error texts that come
 * out. Time moves only while a test steps the runtime, and a call stays open until it is finished
 * or cancelled, so an answer has to be given before the clock runs on if the next interval is to
 * send a new probe.
 */
#include "platform/net/ReachabilityMonitor.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/HeadlessRuntime.h"
#include "support/FakeHttpTransport.h"

namespace morvi::platform {
namespace {

using testsupport::FakeHttpTransport;

constexpr std::int64_t INTERVAL = 30'000;

class ReachabilityMonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        monitor.status.add([this](bool available) { reports.push_back(available); });
        monitor.error.add([this](const std::string& reason) { errors.push_back(reason); });
    }
    // Runs frames until the virtual clock reaches ms.
    void runUntil(std::int64_t ms) {
        while (runtime.getTimer() < ms) runtime.step();
    }

    HeadlessRuntime runtime;
    FakeHttpTransport transport;
    // Declared after the runtime and the transport it is built on, so it is also destroyed before
    // them.
    ReachabilityMonitor monitor{runtime, transport, "https://probe.example/", INTERVAL};
    std::vector<bool> reports;
    std::vector<std::string> errors;
};

TEST_F(ReachabilityMonitorTest, ProbesAtStartThenEveryInterval) {
    monitor.start();
    ASSERT_EQ(transport.calls.size(), 1u);
    EXPECT_EQ(transport.calls[0].request.url, "https://probe.example/");
    EXPECT_TRUE(transport.calls[0].request.headOnly);
    EXPECT_GT(transport.calls[0].request.maxBytes, 0u);

    // Without this answer the first probe would still be open at the interval, and no second one
    // would go out.
    transport.finish(0, FakeHttpTransport::ok());
    runUntil(INTERVAL - 25);  // the last frame before it
    EXPECT_EQ(transport.calls.size(), 1u);
    runUntil(INTERVAL);
    ASSERT_EQ(transport.calls.size(), 2u);

    // A probe still running when the interval comes round is not doubled.
    runUntil(2 * INTERVAL);
    EXPECT_EQ(transport.calls.size(), 2u);
    transport.finish(1, FakeHttpTransport::ok());
    runUntil(3 * INTERVAL);
    EXPECT_EQ(transport.calls.size(), 3u);
}

TEST_F(ReachabilityMonitorTest, ReportsTheFirstAnswerThenOnlyChanges) {
    monitor.start();
    // Until an answer arrives nothing is reported, and available() reads false.
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(monitor.available());
    const HttpResult answers[] = {
        FakeHttpTransport::ok(),
        FakeHttpTransport::ok(),
        FakeHttpTransport::failed(HttpError::Status, "HTTP status 503", 503),
        FakeHttpTransport::failed(HttpError::Network, "refused"),
        FakeHttpTransport::ok(),
    };
    // Each round answers the open probe, then runs to the next interval, which sends the probe for
    // the round after: answer 0 is given at 0 ms, answer 1 at 30,000 ms.
    for (std::size_t i = 0; i < std::size(answers); ++i) {
        ASSERT_TRUE(transport.finishLast(answers[i]));
        runUntil(static_cast<std::int64_t>(i + 1) * INTERVAL);
    }
    EXPECT_EQ(reports, (std::vector<bool>{true, false, true}));
    // Both failures are told here although the second changes no status: errors are not merged the
    // way repeated statuses are.
    EXPECT_EQ(errors, (std::vector<std::string>{"HTTP status 503", "refused"}));
    EXPECT_TRUE(monitor.available());

    // A fresh start reports its first answer even when nothing changed.
    monitor.start();
    transport.finishLast(FakeHttpTransport::ok());
    EXPECT_EQ(reports, (std::vector<bool>{true, false, true, true}));
}

TEST_F(ReachabilityMonitorTest, StopDropsTheProbeAndTheSchedule) {
    monitor.start();
    monitor.stop();
    EXPECT_FALSE(monitor.running());
    EXPECT_TRUE(transport.calls[0].cancelled);
    runUntil(3 * INTERVAL);
    EXPECT_EQ(transport.calls.size(), 1u);
    EXPECT_TRUE(reports.empty());

    // Restarting cancels the running probe; only the new one counts.
    monitor.start();
    monitor.start();
    EXPECT_TRUE(transport.calls[1].cancelled);
    // finish() returns false for a cancelled call, so the late answer never reaches the listeners.
    EXPECT_FALSE(transport.finish(1, FakeHttpTransport::ok()));
    EXPECT_TRUE(transport.finish(2, FakeHttpTransport::ok()));
    EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST_F(ReachabilityMonitorTest, AListenerMayStopOrDestroyTheMonitor) {
    auto owned = std::make_unique<ReachabilityMonitor>(runtime, transport, "https://probe.example/", INTERVAL);
    int statusCalls = 0;
    // The error signal comes first, so the monitor is gone before it would tell its status; the
    // status listener must then stay silent.
    owned->error.add([&](const std::string&) { owned.reset(); });
    owned->status.add([&](bool) { ++statusCalls; });
    owned->start();
    transport.finishLast(FakeHttpTransport::failed(HttpError::Timeout, "slow"));
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(statusCalls, 0);
    runUntil(2 * INTERVAL);  // its timer went with it
}

TEST(ReachabilityMonitorOffline, AnEmptyAddressReportsUnavailableOnceWithoutProbing) {
    HeadlessRuntime runtime;
    FakeHttpTransport transport;
    ReachabilityMonitor monitor(runtime, transport, "", INTERVAL);
    std::vector<bool> reports;
    monitor.status.add([&](bool available) { reports.push_back(available); });
    monitor.start();
    EXPECT_TRUE(reports.empty()) << "the report comes in a later callback";
    runtime.step();
    EXPECT_EQ(reports, std::vector<bool>{false});
    while (runtime.getTimer() < 3 * INTERVAL) runtime.step();
    // Three intervals on there is still one report: with no address there is no repeated check
    // either.
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_TRUE(transport.calls.empty());
}

}  // namespace
}  // namespace morvi::platform
