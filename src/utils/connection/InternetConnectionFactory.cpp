/*
 * Joins the runtime, the transport and the configured address into a monitor, which probes nothing
 * until _checkConnection is called.
 */
#include "utils/connection/InternetConnectionFactory.h"

#include "utils/connection/URLMonitorConnection.h"

namespace morvi::utils {

std::unique_ptr<IInternetConnection> InternetConnectionFactory::_create(platform::Runtime& runtime,
                                                                        platform::HttpTransport& transport,
                                                                        const platform::Settings& settings) {
    // make_unique needs a public constructor, so access is limited through the Key argument, whose
    // private constructor befriends this factory.
    return std::make_unique<URLMonitorConnection>(URLMonitorConnection::Key{}, runtime, transport,
                                                  settings.text(PROBE_ADDRESS_SETTING, DEFAULT_PROBE_ADDRESS));
}

}  // namespace morvi::utils
