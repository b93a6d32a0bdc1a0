/*
 * Saves and restores a world as AMF3 or as XML, passing its groups to GroupLevelsDef and its
 * levels to LevelDef. Both lists are handled in either form, whatever the type says, and an unused
 * one is simply empty.
 */
#include "loaders/vo/levelDef/WorldDef.h"

namespace morvi::loaders {

void WorldDef::writeExternal(platform::Amf3Writer& output) const {
    output.writeUTF(_type);
    output.writeUTF(_iconID);
    // Each list follows its own count, groups before levels. An empty list still writes its 0,
    // because the reader expects both counts.
    output.writeInt(static_cast<std::int32_t>(_group.size()));
    for (const auto& group : _group) output.writeObject(group);
    output.writeInt(static_cast<std::int32_t>(_levels.size()));
    for (const auto& level : _levels) output.writeObject(level);
}

void WorldDef::readExternal(platform::Amf3Reader& input) {
    _type = input.readUTF();
    _iconID = input.readUTF();
    const std::int32_t groups = input.readInt();
    for (std::int32_t i = 0; i < groups && input.ok(); ++i) {
        if (auto group = input.readObjectOf<GroupLevelsDef>("a group")) _group.push_back(std::move(group));
    }
    // After a failed group read this still runs, but the ok() test below then keeps any level from
    // being added.
    const std::int32_t levels = input.readInt();
    for (std::int32_t i = 0; i < levels && input.ok(); ++i) {
        if (auto level = input.readObjectOf<LevelDef>("a level")) _levels.push_back(std::move(level));
    }
}

pugi::xml_node WorldDef::_writeExternalXML(const WorldDef& definition, pugi::xml_node parent) {
    pugi::xml_node element = parent.append_child("WorldDef");
    // These names have no leading underscore, unlike the attributes of CategoryDef, and must match
    // the ones in _readExternalXML.
    element.append_attribute("type") = definition._type.c_str();
    element.append_attribute("iconID") = definition._iconID.c_str();
    for (const auto& group : definition._group) GroupLevelsDef::_writeExternalXML(*group, element);
    for (const auto& level : definition._levels) LevelDef::_writeExternalXML(*level, element);
    return element;
}

std::shared_ptr<WorldDef> WorldDef::_readExternalXML(const pugi::xml_node& element) {
    auto definition = std::make_shared<WorldDef>();
    definition->_type = element.attribute("type").as_string();
    definition->_iconID = element.attribute("iconID").as_string();
    // Groups and levels are gathered in separate passes, so order is kept within each list but not
    // between them: level A, group G, level B gives group G and levels A, B.
    for (pugi::xml_node group : element.children("GroupLevelsDef"))
        definition->_group.push_back(GroupLevelsDef::_readExternalXML(group));
    for (pugi::xml_node level : element.children("LevelDef"))
        definition->_levels.push_back(LevelDef::_readExternalXML(level));
    return definition;
}

}  // namespace morvi::loaders
