#include "platform/runtime/UrlPolicy.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace morvi::platform {

bool UrlPolicy::isWebAddress(std::string_view url) {
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string_view rest;
    if (lower.rfind("https://", 0) == 0) rest = url.substr(8);
    else if (lower.rfind("http://", 0) == 0) rest = url.substr(7);
    else return false;
    if (rest.empty() || rest.front() == '/') return false;
    // No control characters or spaces: the address goes to another program as one argument.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

}  // namespace morvi::platform
