/*
 * Adds one value, the lives for new fish, to what the base record reads, writes and clones.
 */
#include "engine/core/vo/FishBlackHoleVO.h"

namespace morvi::engine {

FishBlackHoleVO::FishBlackHoleVO(std::int32_t createLifes, std::int32_t gridX, std::int32_t gridY)
    : SettingsVO(FISH_BLACK_HOLE, gridX, gridY), _createLifes(createLifes) {}

void FishBlackHoleVO::_setSettings(const pugi::xml_node& element) {
    _createLifes = AttributeReader::_readInt(element, "createLifes");
    SettingsVO::_setSettings(element);
}

// Copies only what the constructor takes, so a field added to this class must join the call.
SettingsPtr FishBlackHoleVO::_clone() const {
    return std::make_shared<FishBlackHoleVO>(_createLifes, _xGrid, _yGrid);
}

void FishBlackHoleVO::o_writePrototype(pugi::xml_node element) const {
    SettingsVO::o_writePrototype(element);
    element.append_attribute("createLifes").set_value(_createLifes);
}

}  // namespace morvi::engine
