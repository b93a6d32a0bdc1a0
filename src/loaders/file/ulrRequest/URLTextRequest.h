#pragma once
// One GET at a time, its body handed over as text. A new request drops the
// one in flight, which then fires nothing; so does a request refused for
// security reasons (an untrusted certificate, a scheme other than http(s)).
// Every other failure fires SIGNAL_FAILED.

#include <string>

#include "platform/net/HttpTransport.h"
#include "platform/signals/Signal.h"

namespace morvi::loaders {

class URLTextRequest {
public:
    // The transport must outlive the request object.
    explicit URLTextRequest(platform::HttpTransport& transport) : m_transport(transport) {}
    virtual ~URLTextRequest();
    URLTextRequest(const URLTextRequest&) = delete;
    URLTextRequest& operator=(const URLTextRequest&) = delete;

    platform::Signal<const std::string&> SIGNAL_SUCCESS;
    platform::Signal<> SIGNAL_FAILED;

protected:
    // The address as given, nothing added or encoded.
    void o_start(std::string address);

private:
    void o_cancel();

    platform::HttpTransport& m_transport;
    platform::HttpTransport::RequestId m_inFlight = 0;
};

}  // namespace morvi::loaders
