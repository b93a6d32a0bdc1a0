#pragma once
// The header of a level XML as a plain record, and the conversion of a level's
// stored bytes back into its XML.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace morvi::loaders {

class LevelVO {
public:
    static constexpr std::string_view ALIAS = "Tarsk.loaders.vo.levelDef.LevelVO";

    // One "settings" child of the level.
    struct Grid {
        std::int32_t id = 0;
        std::int32_t gridX = 0;
        std::int32_t gridY = 0;
        std::int32_t lifes = 0;
        bool operator==(const Grid&) const = default;
    };

    std::int32_t gridX = 0;
    std::int32_t gridY = 0;
    std::int32_t lifes = 0;
    std::int32_t foundPaths = 0;
    double coeff = 0;
    std::string bestWay;
    std::string score;
    std::int32_t firstPaths = 0;
    std::vector<Grid> grids;

    // Reads one AMF3 value from the start of the bytes; null unless it is an XML
    // value that parses (the reason goes to error when given).
    static std::shared_ptr<pugi::xml_document> _getXMLFromByteArray(std::span<const std::uint8_t> bytes,
                                                                     std::string* error = nullptr);
    // Integers absent or unreadable read as 0, "coeff" absent or unreadable as NaN, texts absent as "".
    static LevelVO _getObjectFromXML(const pugi::xml_node& levelXML);
    // A new document whose root is the "level" element.
    static std::shared_ptr<pugi::xml_document> _getXMLFromObject(const LevelVO& record);
};

}  // namespace morvi::loaders
