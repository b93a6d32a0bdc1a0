#pragma once
// What a swipe detector tells about the fast end of a gesture; one record per
// detector, reused for every swipe.

#include <cstdint>

namespace morvi::mainMenu {

class SwipeInfo {
public:
    struct Direction {
        double x = 0;
        double y = 0;
    };

    // Pointer samples kept (one a frame).
    std::uint32_t _time = 0;
    // From the first to the last kept sample, pointer units.
    double _distance = 0;
    // Unit vector; an axis without difference is exactly 0.
    Direction _direction;
};

}  // namespace morvi::mainMenu
