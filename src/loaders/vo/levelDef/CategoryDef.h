#pragma once
// A category of the level tree: its id and its worlds in order.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "loaders/vo/levelDef/WorldDef.h"
#include "platform/data/IExternalizable.h"

namespace morvi::loaders {

class CategoryDef : public platform::IExternalizable {
public:
    static constexpr std::string_view ALIAS = "Tarsk.loaders.vo.levelDef.CategoryDef";
    static constexpr std::int32_t TYPE_CLASSIC = 0;  // worlds hold levels
    static constexpr std::int32_t TYPE_TARSK = 1;    // worlds hold groups of levels

    std::int32_t _type = TYPE_CLASSIC;
    std::string _categoryID;
    std::vector<std::shared_ptr<WorldDef>> _worlds;

    std::string_view alias() const override { return ALIAS; }
    void writeExternal(platform::Amf3Writer& output) const override;
    // Appends to _worlds.
    void readExternal(platform::Amf3Reader& input) override;

    static pugi::xml_node _writeExternalXML(const CategoryDef& definition, pugi::xml_node parent);
    static std::shared_ptr<CategoryDef> _readExternalXML(const pugi::xml_node& element);
};

// The categories of the level tree, in order; shared by everything that keeps the tree.
using CategoryList = std::vector<std::shared_ptr<CategoryDef>>;

}  // namespace morvi::loaders
