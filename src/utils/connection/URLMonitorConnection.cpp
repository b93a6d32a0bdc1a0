/*
 * Each check replaces the platform monitor with a new one and forwards its status reports to
 * _connected.
 */
#include "utils/connection/URLMonitorConnection.h"

#include <utility>

namespace morvi::utils {

URLMonitorConnection::URLMonitorConnection(Key, platform::Runtime& runtime, platform::HttpTransport& transport,
                                           std::string address)
    : m_runtime(runtime), m_transport(transport), m_address(std::move(address)) {}

void URLMonitorConnection::_checkConnection() {
    if (m_monitor) {
        // Listeners go before the stop, so the old probe can't report through _connected while it
        // is being ended.
        m_monitor->status.removeAll();
        m_monitor->error.removeAll();
        m_monitor->stop();
        m_monitor.reset();
    }
    m_monitor = std::make_unique<platform::ReachabilityMonitor>(m_runtime, m_transport, m_address);
    platform::ReachabilityMonitor* monitor = m_monitor.get();
    // The raw pointer is held by a listener of that same monitor.
    monitor->status.add([this, monitor](bool) { _connected.dispatch(monitor->available()); });
    // Error reports change nothing and fire nothing.
    monitor->error.add([](const std::string&) {});
    // Started last, so that a report made during the start is heard.
    monitor->start();
}

}  // namespace morvi::utils
