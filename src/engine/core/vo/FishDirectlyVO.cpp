/*
 * Extends the lives record with a direction, kept in the XML as "move" beside the inherited
 * attributes.
 */
#include "engine/core/vo/FishDirectlyVO.h"

namespace morvi::engine {

FishDirectlyVO::FishDirectlyVO(std::int32_t lifes, std::int32_t move, std::int32_t gridX, std::int32_t gridY)
    : FishLifesVO(FISH_DIRECTLY, lifes, gridX, gridY), _move(move) {}

void FishDirectlyVO::_setSettings(const pugi::xml_node& element) {
    _move = AttributeReader::_readInt(element, "move");
    FishLifesVO::_setSettings(element);
}

SettingsPtr FishDirectlyVO::_clone() const {
    auto copy = std::make_shared<FishDirectlyVO>(_lifes, _move, _xGrid, _yGrid);
    // The constructor has no ice parameter, so the flag is set afterwards; without this an iced
    // fish would lose its ice when cloned.
    copy->_freeze = _freeze;
    return copy;
}

void FishDirectlyVO::o_writePrototype(pugi::xml_node element) const {
    FishLifesVO::o_writePrototype(element);
    element.append_attribute("move").set_value(_move);
}

}  // namespace morvi::engine
