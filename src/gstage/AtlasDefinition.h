#pragma once
// What an atlas file says: where its picture lies, relative to the atlas
// folder, its sprite names in document order, and the whole document for the
// atlas builder.

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace morvi::gstage {

class AtlasDefinition {
public:
    std::string _imagePath;
    std::shared_ptr<pugi::xml_document> _xml;
    std::vector<std::string> _texturesList;
};

}  // namespace morvi::gstage
