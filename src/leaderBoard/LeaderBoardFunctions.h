#pragma once
// The random multiplier of a row's growth in a refresh, by the row's place.

#include <array>
#include <cstdint>
#include <functional>

namespace morvi::leaderBoard {

class LeaderBoardFunctions {
public:
    LeaderBoardFunctions() = delete;

    static constexpr double _stop = 0;
    static constexpr double _randomHalfDown = 0.5;
    static constexpr double _normal = 1;
    static constexpr double _randomHalfAdd = 1.5;
    static constexpr double _doubleIncome = 2;
    static constexpr double _tripple = 3;
    static constexpr double _quad = 4;

    using Table = std::array<double, 10>;
    static constexpr Table m_random_1_10 = {_normal, _randomHalfAdd, _randomHalfAdd, _randomHalfDown, _randomHalfDown,
                                            _normal, _doubleIncome,  _normal,        _normal,         _doubleIncome};
    static constexpr Table m_random_11_20 = {_normal, _doubleIncome, _stop,   _normal, _normal,
                                             _doubleIncome, _stop,   _tripple, _stop,   _stop};
    static constexpr Table m_random_21_30 = {_tripple, _tripple, _stop,   _stop,         _stop,
                                             _stop,    _normal,  _normal, _doubleIncome, _stop};
    static constexpr Table m_random_31_40 = {_quad,  _stop,    _stop, _stop, _doubleIncome,
                                             _stop,  _tripple, _stop, _stop, _normal};
    static constexpr Table m_random_41_50 = {_quad, _stop, _stop,   _stop,   _tripple,
                                             _stop, _stop, _normal, _normal, _normal};

    // Row indices 0 to 10, 11 to 20, ... 41 to 50 draw from their table (one
    // draw of random, uniform in [0, 1), per call); any other index gives 1.
    static double _getMultiply(std::int32_t i, const std::function<double()>& random);
};

}  // namespace morvi::leaderBoard
