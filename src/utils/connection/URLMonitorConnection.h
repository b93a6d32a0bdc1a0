#pragma once
// The connection monitor over a URL reachability probe. It keeps no timer of
// its own: how often the probe checks is the platform monitor's. Probe errors
// are swallowed; only status reports reach _connected.

#include <memory>
#include <string>

#include "platform/net/HttpTransport.h"
#include "platform/net/ReachabilityMonitor.h"
#include "platform/runtime/Runtime.h"
#include "utils/connection/IInternetConnection.h"

namespace morvi::utils {

class InternetConnectionFactory;

class URLMonitorConnection : public IInternetConnection {
public:
    // Only the factory makes one.
    class Key {
        friend class InternetConnectionFactory;
        Key() = default;
    };

    URLMonitorConnection(Key, platform::Runtime& runtime, platform::HttpTransport& transport, std::string address);

    void _checkConnection() override;

    const std::string& _getProbeAddress() const { return m_address; }

private:
    platform::Runtime& m_runtime;
    platform::HttpTransport& m_transport;
    std::string m_address;
    std::unique_ptr<platform::ReachabilityMonitor> m_monitor;
};

}  // namespace morvi::utils
