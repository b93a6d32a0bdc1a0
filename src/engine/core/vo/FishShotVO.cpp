/*
 * Turns the common shot speed and the direction into a whole number of frames per cell step, and
 * keeps the direction in the XML as "move".
 */
#include "engine/core/vo/FishShotVO.h"

#include "foundation/Constants.h"
#include "platform/data/IntCast.h"

namespace morvi::engine {

FishShotVO::FishShotVO(std::int32_t move, std::int32_t gridX, std::int32_t gridY)
    : SettingsVO(FISH_SHOT, gridX, gridY), _move(move) {
    // Needs _move already set, because the period depends on the direction.
    _refreshTimeInTick(1);
}

void FishShotVO::_setSettings(const pugi::xml_node& element) {
    // The period is left as it is: the shot manager refreshes it with the common speed.
    _move = AttributeReader::_readInt(element, "move");
    SettingsVO::_setSettings(element);
}

SettingsPtr FishShotVO::_clone() const { return std::make_shared<FishShotVO>(_move, _xGrid, _yGrid); }

void FishShotVO::_refreshTimeInTick(double speedOffset) {
    std::int32_t period = platform::IntCast::toInt32(foundation::Constants::_FISH_SHOT_SPEED * speedOffset);
    // Odd codes are the diagonals, where a cell step is longer by the square root of 2: a period
    // of 10 becomes 14.142 before the cast.
    if (_move % 2 != 0) period = platform::IntCast::toInt32(period * 1.4142);
    _timeInTick = period == 0 ? 1 : period;
}

void FishShotVO::o_writePrototype(pugi::xml_node element) const {
    SettingsVO::o_writePrototype(element);
    element.append_attribute("move").set_value(_move);
}

}  // namespace morvi::engine
