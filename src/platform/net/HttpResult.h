#pragma once
// The outcome of one HTTP request: the body of a 2xx reply, or why there is none.

#include <string>

namespace morvi::platform {

enum class HttpError {
    None,
    Network,   // no address (network off), malformed address, DNS, refused, reset
    Timeout,   // the connect or the total time-out ran out
    Status,    // a reply whose status is not 2xx; its body is kept
    TooLarge,  // the reply passed the size cap
    Security,  // certificate not trusted, or a scheme other than http(s)
};

struct HttpResult {
    HttpError error = HttpError::None;
    int status = 0;  // the HTTP status, 0 when no reply came
    std::string body;
    std::string reason;  // one line, empty on success

    bool ok() const { return error == HttpError::None; }
};

}  // namespace morvi::platform
