#include "foundation/Constants.h"

#include <chrono>
#include <ctime>

#include "engine/core/SettingsVO.h"
#include "platform/data/IntCast.h"

namespace morvi::foundation {

namespace {

double pitch() { return static_cast<double>(Constants::_TILE_SIZE) + Constants::_TILE_SPACE; }

std::int32_t toCell(double coordinate, std::int32_t shift) {
    const double p = pitch();
    if (p == 0) return 0;  // grid not set up yet
    return platform::IntCast::toInt32((coordinate - shift) / p);
}

double cellCentre(std::int32_t cell, std::int32_t shift) {
    const double p = pitch();
    return cell * p + p * 0.5 + shift - Constants::_TILE_SPACE * 0.5;
}

int sign(std::int32_t a, std::int32_t b) { return (a > b) - (a < b); }

}  // namespace

double Constants::versionObsoleteTime() {
    std::tm t{};
    t.tm_year = 2050 - 1900;
    t.tm_mon = 3;  // April
    t.tm_mday = 1;
    t.tm_hour = 17;
    t.tm_isdst = -1;  // let the zone decide
    const std::time_t seconds = std::mktime(&t);
    if (seconds != static_cast<std::time_t>(-1)) return static_cast<double>(seconds) * 1000.0;
    // A 32-bit time_t cannot hold 2050: fall back to the same wall time in UTC.
    using namespace std::chrono;
    const auto utc = sys_days{year{2050} / April / 1} + hours{17};
    return static_cast<double>(duration_cast<milliseconds>(utc.time_since_epoch()).count());
}

std::int32_t Constants::_getGridX(double x) { return toCell(x, _SHIFT_X); }

std::int32_t Constants::_getGridY(double y) { return toCell(y, _SHIFT_Y); }

double Constants::_getPixelX(std::int32_t column) { return cellCentre(column, _SHIFT_X); }

double Constants::_getPixelY(std::int32_t row) { return cellCentre(row, _SHIFT_Y); }

bool Constants::_inGridArea(std::int32_t column, std::int32_t row) {
    return column >= 0 && column < _X_GRID_LENGTH && row >= 0 && row < _Y_GRID_LENGTH;
}

std::int32_t Constants::_getMove(const engine::SettingsVO& on, const engine::SettingsVO& by) {
    // Indexed by [sign dy + 1][sign dx + 1]; rows grow downwards.
    static constexpr std::int32_t kCodes[3][3] = {
        {7, 0, 1},
        {6, -1, 2},
        {5, 4, 3},
    };
    // Compared, not subtracted, so far-apart cells cannot overflow.
    return kCodes[sign(on._yGrid, by._yGrid) + 1][sign(on._xGrid, by._xGrid) + 1];
}

}  // namespace morvi::foundation
