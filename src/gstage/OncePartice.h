#pragma once
// One particle, as the particle effects move it in their own updates.

#include <cstdint>
#include <optional>

#include "gstage/UserData.h"

namespace morvi::gstage {

class GSpriteElementary;

struct OncePartice {
    struct Point {
        double x = 0;
        double y = 0;
    };

    double _speed = 0;              // design pixels along the vector per frame
    std::optional<Point> _vector;   // direction of travel
    GSpriteElementary* _sprite = nullptr;  // not owned
    std::uint32_t _color = 0;       // 0xRRGGBB
    std::int32_t _lifeCurrent = 0;  // frames left
    std::int32_t _lifeTotal = 0;    // frames at the start
    UserData _userData;
};

}  // namespace morvi::gstage
