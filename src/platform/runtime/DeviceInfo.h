#pragma once
// What the device tells about itself.

#include <cstdint>
#include <string>
#include <vector>

namespace morvi::platform {

struct DeviceInfo {
    std::string os = "Linux";              // system version text; its prefix names the platform
    std::vector<std::string> languages = {"en"};  // preferred first, as "en", "sk", "cs-CZ"
    std::int32_t screenWidth = 1140;
    std::int32_t screenHeight = 720;
    double freeMemoryBytes = 0;            // 0: unknown
};

}  // namespace morvi::platform
