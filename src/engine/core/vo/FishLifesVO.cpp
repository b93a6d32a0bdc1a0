/*
 * Reads, writes and copies lives and ice on top of the base record. A derived clone can create its
 * own type and have o_copyLifesInto fill it.
 */
#include "engine/core/vo/FishLifesVO.h"

namespace morvi::engine {

FishLifesVO::FishLifesVO(std::int32_t id, std::int32_t lifes, std::int32_t gridX, std::int32_t gridY, bool freeze)
    : SettingsVO(id, gridX, gridY), _lifes(lifes), _freeze(freeze) {}

void FishLifesVO::_setSettings(const pugi::xml_node& element) {
    _lifes = AttributeReader::_readInt(element, "lifes");
    _freeze = AttributeReader::_readFlag(element, "freeze");
    SettingsVO::_setSettings(element);
}

SettingsPtr FishLifesVO::_clone() const {
    // Only the kind has no default here; the remaining defaults are overwritten by the copy below.
    auto copy = std::make_shared<FishLifesVO>(_id);
    o_copyLifesInto(*copy);
    return copy;
}

void FishLifesVO::o_writePrototype(pugi::xml_node element) const {
    SettingsVO::o_writePrototype(element);
    element.append_attribute("lifes").set_value(_lifes);
    element.append_attribute("freeze").set_value(_freeze ? "true" : "false");
}

// Fields of a derived class are not covered, so its _clone must copy them itself.
void FishLifesVO::o_copyLifesInto(FishLifesVO& copy) const {
    copy._id = _id;
    copy._xGrid = _xGrid;
    copy._yGrid = _yGrid;
    copy._lifes = _lifes;
    // Kept so that an undo snapshot restores the ice as it was.
    copy._freeze = _freeze;
}

}  // namespace morvi::engine
