#pragma once
// Whether an address answers: probes it (headers only) when started and then
// every interval on the runtime's clock, and reports the "available" flag on
// status after the first probe of each start and whenever it changes. A 2xx
// reply counts as available; anything else does not, and its reason goes out
// on error as well. An empty address means the network is off: the monitor
// reports unavailable once, a frame later, and probes nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/HttpTransport.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/Signal.h"

namespace morvi::platform {

class ReachabilityMonitor {
public:
    static constexpr std::int64_t DEFAULT_INTERVAL_MS = 30'000;

    // The runtime and the transport must outlive the monitor. An interval of
    // 0 or less probes once per start.
    ReachabilityMonitor(Runtime& runtime, HttpTransport& transport, std::string address,
                        std::int64_t intervalMs = DEFAULT_INTERVAL_MS);
    ~ReachabilityMonitor();
    ReachabilityMonitor(const ReachabilityMonitor&) = delete;
    ReachabilityMonitor& operator=(const ReachabilityMonitor&) = delete;

    // Starts over when already running.
    void start();
    // Drops the probe in flight and the schedule; nothing more is reported.
    void stop();
    bool running() const { return m_running; }
    // false until a probe has succeeded.
    bool available() const { return m_available; }
    const std::string& address() const { return m_address; }

    Signal<bool> status;
    Signal<const std::string&> error;

private:
    void o_probe();
    void o_tick();
    void o_finished(const HttpResult& result);
    void o_report(bool available, const std::string& reason);

    Runtime& m_runtime;
    HttpTransport& m_transport;
    std::string m_address;
    std::int64_t m_intervalMs;
    bool m_running = false;
    bool m_available = false;
    bool m_reported = false;  // since the last start
    HttpTransport::RequestId m_probe = 0;
    TimerId m_timer = 0;
    std::uint64_t m_generation = 0;  // a start or stop makes older callbacks stale
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace morvi::platform
