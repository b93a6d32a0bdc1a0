/*
 * Saves and restores a group as AMF3 or as XML, leaving each level to LevelDef. In AMF3 the lives
 * value comes first, then the level count and the levels, and both directions must agree on that
 * order.
 */
#include "loaders/vo/levelDef/GroupLevelsDef.h"

namespace morvi::loaders {

void GroupLevelsDef::writeExternal(platform::Amf3Writer& output) const {
    output.writeInt(_life);
    output.writeInt(static_cast<std::int32_t>(_levels.size()));
    for (const auto& level : _levels) output.writeObject(level);
}

void GroupLevelsDef::readExternal(platform::Amf3Reader& input) {
    _life = input.readInt();
    const std::int32_t count = input.readInt();
    // A count of 0 or below reads nothing, and a failed read ends the loop with the earlier levels
    // kept.
    for (std::int32_t i = 0; i < count && input.ok(); ++i) {
        if (auto level = input.readObjectOf<LevelDef>("a level")) _levels.push_back(std::move(level));
    }
}

pugi::xml_node GroupLevelsDef::_writeExternalXML(const GroupLevelsDef& definition, pugi::xml_node parent) {
    pugi::xml_node element = parent.append_child("GroupLevelsDef");
    element.append_attribute("_life") = definition._life;
    for (const auto& level : definition._levels) LevelDef::_writeExternalXML(*level, element);
    return element;
}

std::shared_ptr<GroupLevelsDef> GroupLevelsDef::_readExternalXML(const pugi::xml_node& element) {
    auto definition = std::make_shared<GroupLevelsDef>();
    definition->_life = element.attribute("_life").as_int(0);
    // Document order becomes level order; children with another element name are ignored.
    for (pugi::xml_node level : element.children("LevelDef"))
        definition->_levels.push_back(LevelDef::_readExternalXML(level));
    return definition;
}

}  // namespace morvi::loaders
