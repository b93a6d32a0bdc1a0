#pragma once
// What the game needs of HTTP: start a request, cancel it. The result is
// handed over later, from the transport's pump, never inside get. HttpClient
// is the real one; tests stand in their own.

#include <cstdint>
#include <functional>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResult.h"

namespace morvi::platform {

class HttpTransport {
public:
    using RequestId = std::uint64_t;  // 0 is never a request
    using Done = std::function<void(HttpResult)>;

    virtual ~HttpTransport() = default;

    // done runs exactly once, later, unless the request is cancelled first.
    virtual RequestId get(HttpRequest request, Done done) = 0;
    // false when the id is not pending; a cancelled request reports nothing.
    virtual bool cancel(RequestId id) = 0;
};

}  // namespace morvi::platform
