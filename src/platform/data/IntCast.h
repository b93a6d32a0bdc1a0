#pragma once
// Real to 32-bit integer the way the game's runtime converts: cut toward zero,
// wrapped modulo 2^32; NaN and infinities give 0. Never undefined behaviour.

#include <cmath>
#include <cstdint>

namespace morvi::platform {

class IntCast {
public:
    static std::int32_t toInt32(double d) {
        if (!std::isfinite(d)) return 0;
        const double t = std::trunc(d);
        if (t >= -2147483648.0 && t <= 2147483647.0) return static_cast<std::int32_t>(t);
        double m = std::fmod(t, 4294967296.0);
        if (m < 0) m += 4294967296.0;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(m));
    }
    static std::uint32_t toUint32(double d) { return static_cast<std::uint32_t>(toInt32(d)); }
};

}  // namespace morvi::platform
