#pragma once
// Makes the game's connection monitor on the probe address of the settings.

#include <memory>

#include "platform/net/HttpTransport.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "utils/connection/IInternetConnection.h"

namespace morvi::utils {

class InternetConnectionFactory {
public:
    // The setting that names the probe address; an empty value keeps the game offline.
    static constexpr const char* PROBE_ADDRESS_SETTING = "net.reachabilityProbe";
    // A well-known public page. Over https, so that a captive portal's page does not count as online.
    static constexpr const char* DEFAULT_PROBE_ADDRESS = "https://www.google.com/";

    // The runtime and the transport must outlive the monitor.
    static std::unique_ptr<IInternetConnection> _create(platform::Runtime& runtime, platform::HttpTransport& transport,
                                                        const platform::Settings& settings = platform::Settings::global());
};

}  // namespace morvi::utils
