/*
 * Saves and restores a category as AMF3 or as XML, leaving each world to WorldDef. The AMF3 form
 * carries no field names, so writer and reader must keep one order: type, id, world count, worlds.
 */
#include "loaders/vo/levelDef/CategoryDef.h"

namespace morvi::loaders {

void CategoryDef::writeExternal(platform::Amf3Writer& output) const {
    output.writeInt(_type);
    output.writeUTF(_categoryID);
    output.writeInt(static_cast<std::int32_t>(_worlds.size()));
    for (const auto& world : _worlds) output.writeObject(world);
}

void CategoryDef::readExternal(platform::Amf3Reader& input) {
    _type = input.readInt();
    _categoryID = input.readUTF();
    const std::int32_t count = input.readInt();
    // Testing ok() ends the loop at the first failed read, however large the stored count. Worlds
    // read before it stay in the list, and a null result is not added.
    for (std::int32_t i = 0; i < count && input.ok(); ++i) {
        if (auto world = input.readObjectOf<WorldDef>("a world")) _worlds.push_back(std::move(world));
    }
}

pugi::xml_node CategoryDef::_writeExternalXML(const CategoryDef& definition, pugi::xml_node parent) {
    pugi::xml_node element = parent.append_child("CategoryDef");
    element.append_attribute("_type") = definition._type;
    element.append_attribute("_categoryID") = definition._categoryID.c_str();
    for (const auto& world : definition._worlds) WorldDef::_writeExternalXML(*world, element);
    return element;
}

std::shared_ptr<CategoryDef> CategoryDef::_readExternalXML(const pugi::xml_node& element) {
    auto definition = std::make_shared<CategoryDef>();
    // A missing attribute reads as 0, which is TYPE_CLASSIC.
    definition->_type = element.attribute("_type").as_int(0);
    definition->_categoryID = element.attribute("_categoryID").as_string();
    for (pugi::xml_node world : element.children("WorldDef"))
        definition->_worlds.push_back(WorldDef::_readExternalXML(world));
    return definition;
}

}  // namespace morvi::loaders
