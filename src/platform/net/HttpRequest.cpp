/*
 * Builds the address to send from the url and its encoded query, leaving the url's own bytes as
 * they are.
 */
#include "platform/net/HttpRequest.h"

namespace morvi::platform {

std::string HttpRequest::address() const {
    std::string out;
    // An empty url gets no scheme, so without a query the address stays empty.
    if (!url.empty() && url.find("://") == std::string::npos) out = "https://";
    out += url;
    // A url without "?" gets "?x=1&y=2", one ending in "?k=v" gets "&x=1&y=2".
    char separator = url.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [name, value] : query) {
        out += separator;
        out += percentEncode(name);
        out += '=';
        out += percentEncode(value);
        separator = '&';
    }
    return out;
}

std::string HttpRequest::percentEncode(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            // The high half of the byte comes first: a space, 0x20, becomes %20.
            out += HEX[c >> 4];
            out += HEX[c & 0x0F];
        }
    }
    return out;
}

}  // namespace morvi::platform
