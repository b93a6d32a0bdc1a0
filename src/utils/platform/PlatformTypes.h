#pragma once
// The platform codes of the detector. Detection only ever gives _ANDROID or
// _IOS, or leaves the code at 0; the browser and desktop codes are never made.

#include <cstdint>

namespace morvi::utils {

class PlatformTypes {
public:
    PlatformTypes() = delete;

    static constexpr std::int32_t _ANDROID = 1;
    static constexpr std::int32_t _IOS = 2;
    static constexpr std::int32_t _WEB = 3;
    static constexpr std::int32_t _DESKTOP = 4;
};

}  // namespace morvi::utils
