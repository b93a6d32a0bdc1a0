#pragma once
// A group of levels with its lives value, in a category of grouped worlds.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "loaders/vo/levelDef/LevelDef.h"
#include "platform/data/IExternalizable.h"

namespace morvi::loaders {

class GroupLevelsDef : public platform::IExternalizable {
public:
    static constexpr std::string_view ALIAS = "Tarsk.loaders.vo.levelDef.GroupLevelsDef";

    std::int32_t _life = 0;
    std::vector<std::shared_ptr<LevelDef>> _levels;

    std::string_view alias() const override { return ALIAS; }
    void writeExternal(platform::Amf3Writer& output) const override;
    // Appends to _levels.
    void readExternal(platform::Amf3Reader& input) override;

    static pugi::xml_node _writeExternalXML(const GroupLevelsDef& definition, pugi::xml_node parent);
    static std::shared_ptr<GroupLevelsDef> _readExternalXML(const pugi::xml_node& element);
};

}  // namespace morvi::loaders
