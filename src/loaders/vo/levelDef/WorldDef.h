#pragma once
// A world of a category: its levels (plain categories) or its groups of
// levels (grouped categories), its kind and its picture on the world selector.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "loaders/vo/levelDef/GroupLevelsDef.h"
#include "loaders/vo/levelDef/LevelDef.h"
#include "platform/data/IExternalizable.h"

namespace morvi::loaders {

class WorldDef : public platform::IExternalizable {
public:
    static constexpr std::string_view ALIAS = "Tarsk.loaders.vo.levelDef.WorldDef";

    std::string _type;  // "playAble" or "comingSoon"
    std::string _iconID;
    std::vector<std::shared_ptr<GroupLevelsDef>> _group;
    std::vector<std::shared_ptr<LevelDef>> _levels;

    std::string_view alias() const override { return ALIAS; }
    void writeExternal(platform::Amf3Writer& output) const override;
    // Appends to _group and _levels.
    void readExternal(platform::Amf3Reader& input) override;

    // Groups first, then levels.
    static pugi::xml_node _writeExternalXML(const WorldDef& definition, pugi::xml_node parent);
    static std::shared_ptr<WorldDef> _readExternalXML(const pugi::xml_node& element);
};

}  // namespace morvi::loaders
