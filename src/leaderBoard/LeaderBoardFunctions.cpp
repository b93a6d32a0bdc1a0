/*
 * Picks a table by row index and a random entry within it, returning the neutral multiplier,
 * without drawing a number, when no table matches.
 */
#include "leaderBoard/LeaderBoardFunctions.h"

#include <algorithm>
#include <cmath>

namespace morvi::leaderBoard {

double LeaderBoardFunctions::_getMultiply(std::int32_t i, const std::function<double()>& random) {
    const Table* table = nullptr;
    if (i >= 0 && i <= 10) table = &m_random_1_10;
    else if (i >= 11 && i <= 20) table = &m_random_11_20;
    else if (i >= 21 && i <= 30) table = &m_random_21_30;
    else if (i >= 31 && i <= 40) table = &m_random_31_40;
    else if (i >= 41 && i <= 50) table = &m_random_41_50;
    if (!table) return _normal;
    // A draw of 0.37 gives entry 3; the clamp keeps a draw of exactly 1 at entry 9.
    const auto at = static_cast<std::size_t>(std::clamp(std::floor(10 * random()), 0.0, 9.0));
    return (*table)[at];
}

}  // namespace morvi::leaderBoard
