/*
 * Runs the connection monitor made by the factory against a fake transport and a virtual clock, so
 * no real request is sent. A check starts a probe, the test finishes it by hand with a success or
 * a failure, and the monitor answers through its _connected signal with true or false. Later
 * probes start by themselves once the interval has passed on the runtime's timer. The last test
 * joins the monitor to the status register and follows reports through to the receivers.
 */
#include "utils/connection/URLMonitorConnection.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/HeadlessRuntime.h"
#include "platform/runtime/Settings.h"
#include "support/FakeHttpTransport.h"
#include "utils/connection/ConectionStatusRegister.h"
#include "utils/connection/InternetConnectionFactory.h"

namespace morvi::utils {
namespace {

using testsupport::FakeHttpTransport;

class URLMonitorConnectionTest : public ::testing::Test {
protected:
    // Listens before the monitor is handed out, so no report can be missed. The monitor is built
    // from the settings as they are at this moment; change them before calling.
    std::unique_ptr<IInternetConnection> make() {
        auto monitor = InternetConnectionFactory::_create(runtime, transport, settings);
        monitor->_connected.add([this](bool online) { reports.push_back(online); });
        return monitor;
    }

    // The monitors are locals of the tests and so are destroyed before these members, which they
    // are built on.
    platform::HeadlessRuntime runtime;
    FakeHttpTransport transport;
    platform::Settings settings;
    std::vector<bool> reports;
};

TEST_F(URLMonitorConnectionTest, ProbesTheAddressOfTheSettings) {
    auto monitor = make();
    monitor->_checkConnection();
    ASSERT_EQ(transport.calls.size(), 1u);
    EXPECT_EQ(transport.calls[0].request.url, InternetConnectionFactory::DEFAULT_PROBE_ADDRESS);

    settings.set(InternetConnectionFactory::PROBE_ADDRESS_SETTING, "http://127.0.0.1:9/probe");
    // The transport is shared by both monitors, so the request of this one is found at index 1.
    auto configured = make();
    configured->_checkConnection();
    ASSERT_EQ(transport.calls.size(), 2u);
    EXPECT_EQ(transport.calls[1].request.url, "http://127.0.0.1:9/probe");
}

TEST_F(URLMonitorConnectionTest, StatusReportsReachConnectedLaterAndErrorsFireNothing) {
    auto monitor = make();
    monitor->_checkConnection();
    // Starting a probe reports nothing; only its outcome does.
    EXPECT_TRUE(reports.empty());
    transport.finishLast(FakeHttpTransport::ok());
    EXPECT_EQ(reports, std::vector<bool>{true});
    // The probe goes on by itself; a failure is a status report of false, its reason goes nowhere.
    while (runtime.getTimer() < platform::ReachabilityMonitor::DEFAULT_INTERVAL_MS) runtime.step();
    // By now the repeated probe is the last call, so this ends that one and not the first.
    transport.finishLast(FakeHttpTransport::failed(platform::HttpError::Network, "refused"));
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

TEST_F(URLMonitorConnectionTest, ACheckReplacesTheRunningProbe) {
    auto monitor = make();
    monitor->_checkConnection();
    monitor->_checkConnection();
    ASSERT_EQ(transport.calls.size(), 2u);
    EXPECT_TRUE(transport.calls[0].cancelled);
    // Only the second call is answered. The cancelled one adds no report of its own, which leaves
    // a single false.
    transport.finish(1, FakeHttpTransport::failed(platform::HttpError::Timeout, "slow"));
    EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST_F(URLMonitorConnectionTest, AnEmptyAddressIsOfflineWithoutAProbe) {
    settings.set(InternetConnectionFactory::PROBE_ADDRESS_SETTING, "");
    auto monitor = make();
    monitor->_checkConnection();
    // The report is not made from inside _checkConnection but on the next frame, so a caller may
    // still add listeners after the check.
    EXPECT_TRUE(reports.empty());
    runtime.step();
    EXPECT_EQ(reports, std::vector<bool>{false});
    EXPECT_TRUE(transport.calls.empty());
}

class Receiver : public interfaces::IConectionStatus {
public:
    Receiver(char name, std::string& log) : m_name(name), m_log(log) {}
    void _setConectionStatus(bool online) override {
        m_log += m_name;
        m_log += online ? '+' : '-';
    }

private:
    char m_name;
    std::string& m_log;
};

TEST_F(URLMonitorConnectionTest, FalseThenTrueReachesEveryReceiverTwiceInOrder) {
    std::string log;
    Receiver a('a', log), b('b', log), c('c', log);
    ConectionStatusRegister reg;
    auto monitor = make();
    // A second listener beside the one from make(), passing each status on to the register.
    monitor->_connected.add([&](bool online) { reg._report(online); });
    reg._register(&a);
    reg._register(&b);
    monitor->_checkConnection();
    // Registered after the check, before the first report: still hears it.
    reg._register(&c);
    EXPECT_EQ(log, "");
    EXPECT_FALSE(reg._isOnline());

    transport.finishLast(FakeHttpTransport::failed(platform::HttpError::Network, "down"));
    while (runtime.getTimer() < platform::ReachabilityMonitor::DEFAULT_INTERVAL_MS) runtime.step();
    transport.finishLast(FakeHttpTransport::ok());
    // One failure and one success, each heard by all three: "a-b-c-" and then "a+b+c+".
    EXPECT_EQ(log, "a-b-c-a+b+c+");
    EXPECT_TRUE(reg._isOnline());
}

}  // namespace
}  // namespace morvi::utils
