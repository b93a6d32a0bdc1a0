#pragma once
// The ids and minimum intervals of the gates the game opens through
// Randomizer::_sanceInTime. Callers of one id share one record.

#include <string_view>

namespace morvi::foundation {

class RandomInTime {
public:
    static const RandomInTime SHOW_ADS;
    static const RandomInTime WAIT_RATE_US;
    static const RandomInTime SHOW_LEADER_BOARD_MESSAGE;

    constexpr RandomInTime(std::string_view id, double interval) : _id(id), _interval(interval) {}

    std::string_view _id;
    double _interval;  // milliseconds
};

}  // namespace morvi::foundation
