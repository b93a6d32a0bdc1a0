#pragma once
// Which addresses the game may hand to a web browser: http(s) only.

#include <string_view>

namespace morvi::platform {

class UrlPolicy {
public:
    static bool isWebAddress(std::string_view url);
};

}  // namespace morvi::platform
