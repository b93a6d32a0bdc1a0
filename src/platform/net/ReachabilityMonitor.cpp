/*
 * Asks an address for its headers at intervals and tells listeners whether it answers. Each
 * outcome ends in o_report, which sends an error for each failure with a reason but a status only
 * when it changes. Listeners may stop, restart or destroy the monitor, so a generation count and a
 * shared alive flag tell o_report whether to go on.
 */
#include "platform/net/ReachabilityMonitor.h"

#include <utility>

namespace morvi::platform {

namespace {

// A probe needs no body; the cap only guards against a server that sends one anyway.
constexpr std::size_t PROBE_MAX_BYTES = 64 * 1024;
constexpr std::int64_t PROBE_CONNECT_TIMEOUT_MS = 10'000;
constexpr std::int64_t PROBE_TOTAL_TIMEOUT_MS = 15'000;

}  // namespace

ReachabilityMonitor::ReachabilityMonitor(Runtime& runtime, HttpTransport& transport, std::string address,
                                         std::int64_t intervalMs)
    : m_runtime(runtime), m_transport(transport), m_address(std::move(address)), m_intervalMs(intervalMs) {}

ReachabilityMonitor::~ReachabilityMonitor() {
    *m_alive = false;
    stop();
}

void ReachabilityMonitor::start() {
    stop();
    m_running = true;
    // Makes the first result of this run count as a change, even if it equals the last one of the
    // run before.
    m_reported = false;
    if (m_address.empty()) {
        const std::uint64_t generation = m_generation;
        // Reported from a timer, so that listeners are not called inside start.
        m_timer = m_runtime.setTimeout(0, [this, generation] {
            m_timer = 0;
            if (generation == m_generation) o_report(false, {});
        });
        return;
    }
    o_probe();
    // An interval of zero or less means a single probe.
    if (m_intervalMs > 0) m_timer = m_runtime.setTimeout(static_cast<double>(m_intervalMs), [this] { o_tick(); });
}

void ReachabilityMonitor::stop() {
    // Lets an o_report further up the stack see that its run is over.
    ++m_generation;
    m_running = false;
    if (m_probe) m_transport.cancel(m_probe);
    m_probe = 0;
    if (m_timer) m_runtime.clearTimeout(m_timer);
    m_timer = 0;
}

void ReachabilityMonitor::o_probe() {
    HttpRequest request;
    request.url = m_address;
    request.headOnly = true;
    request.maxBytes = PROBE_MAX_BYTES;
    request.connectTimeoutMs = PROBE_CONNECT_TIMEOUT_MS;
    request.totalTimeoutMs = PROBE_TOTAL_TIMEOUT_MS;
    m_probe = m_transport.get(std::move(request), [this](HttpResult result) {
        // Cleared before reporting, so that a listener calling stop does not cancel a request that
        // is already done.
        m_probe = 0;
        o_finished(result);
    });
}

// With an interval of 5 s and a probe taking 12 s, the ticks at 5 and 10 s start nothing and the
// one at 15 s probes again.
void ReachabilityMonitor::o_tick() {
    m_timer = 0;
    // A probe still under way is not doubled; its answer is the next report.
    if (!m_probe) o_probe();
    m_timer = m_runtime.setTimeout(static_cast<double>(m_intervalMs), [this] { o_tick(); });
}

void ReachabilityMonitor::o_finished(const HttpResult& result) { o_report(result.ok(), result.reason); }

void ReachabilityMonitor::o_report(bool available, const std::string& reason) {
    const std::shared_ptr<bool> alive = m_alive;
    const std::uint64_t generation = m_generation;
    // Worked out before m_available is overwritten.
    const bool changed = !m_reported || available != m_available;
    m_available = available;
    m_reported = true;
    if (!reason.empty()) {
        error.dispatch(reason);
        // A listener may have stopped, restarted or destroyed the monitor.
        if (!*alive || generation != m_generation) return;
    }
    if (changed) status.dispatch(available);
}

}  // namespace morvi::platform
