#pragma once
// One HTTP request as the game makes it: an address, query values that are
// percent-encoded when the address is built, and per-request limits (0: the
// client's own).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvi::platform {

struct HttpRequest {
    std::string url;
    // Appended as name=value pairs, both percent-encoded.
    std::vector<std::pair<std::string, std::string>> query;
    // Asks for the headers only (a reachability probe needs no body).
    bool headOnly = false;
    std::size_t maxBytes = 0;
    std::int64_t connectTimeoutMs = 0;
    std::int64_t totalTimeoutMs = 0;

    // The address sent: url with "https://" in front when it names no scheme,
    // then the encoded query after "?" (or "&" when url already has a query).
    std::string address() const;

    // Every byte but the unreserved ones (letters, digits, "-._~") as %XX.
    static std::string percentEncode(std::string_view text);
};

}  // namespace morvi::platform
