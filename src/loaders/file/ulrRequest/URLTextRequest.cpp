/*
 * Sends a GET through the transport and turns its result into a signal, holding the request's id
 * until the answer comes; an id of 0 means nothing is in flight.
 */
#include "loaders/file/ulrRequest/URLTextRequest.h"

#include "platform/debug/debugLog.h"

#include <utility>

namespace morvi::loaders {

// The callback captures this object, so it must not be left pending when the object goes.
URLTextRequest::~URLTextRequest() { o_cancel(); }

void URLTextRequest::o_start(std::string address) {
    o_cancel();
    platform::HttpRequest request;
    request.url = std::move(address);
    m_inFlight = m_transport.get(std::move(request), [this](platform::HttpResult result) {
        // Cleared before the signals fire, so a handler can start the next request without
        // cancelling the finished one.
        m_inFlight = 0;
        if (result.ok()) {
            SIGNAL_SUCCESS.dispatch(result.body);
        } else if (result.error == platform::HttpError::Security) {
            // The address may hold a caller's codes: the reason only.
            platform::debugLog("http", "request refused: %s", result.reason.c_str());
        } else {
            SIGNAL_FAILED.dispatch();
        }
    });
}

void URLTextRequest::o_cancel() {
    if (m_inFlight) m_transport.cancel(m_inFlight);
    m_inFlight = 0;
}

}  // namespace morvi::loaders
