/*
 * Reads kontext.xml for the atlas names, then parses each one's sprite list, decodes its image and
 * has one AtlasCreator turn the pair into an atlas in the caller's texture registry. The finished
 * sources are gathered in the order listed and handed over together, and the database is built
 * from them in one step. A file that fails to parse or decode abandons the whole load, so a caller
 * never gets a database with some of its atlases left out.
 */
#pragma once
// The game's own atlases as the build wrote them ("asset/output/atlases/
// kontext"), loaded at once into a texture database that fills the names
// classes, for benchmarks that draw the real pictures rather than
// placeholders. Null when the atlases are not built.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "gstage/AtlasCreator.h"
#include "gstage/GraphicsDatabaseCreator.h"
#include "platform/render/PictureDecoder.h"

namespace morvi::bench {

inline std::shared_ptr<gstage::GraphicsDatabase> loadBuiltAtlases(platform::TextureRegistry& textures,
                                                                   const platform::PictureDecoder& decoder,
                                                                   const std::filesystem::path& buildRoot) {
    const std::filesystem::path folder = buildRoot / "asset" / "output" / "atlases" / "kontext";
    pugi::xml_document context;
    if (!context.load_file((folder / "kontext.xml").c_str())) return nullptr;
    gstage::AtlasCreator creator(textures);
    gstage::GraphicsDatabaseCreator::Sources sources;
    for (const pugi::xml_node atlas : context.child("context").children("atlas")) {
        const std::string name = atlas.attribute("name").as_string();
        auto definition = std::make_shared<gstage::AtlasDefinition>();
        definition->_xml = std::make_shared<pugi::xml_document>();
        // Each atlas has a folder of its own: one named "a" is read from a/a.xml, and its image
        // from a/ plus whatever imagePath says.
        if (!definition->_xml->load_file((folder / name / (name + ".xml")).c_str())) return nullptr;
        const pugi::xml_node root = definition->_xml->document_element();
        definition->_imagePath = root.attribute("imagePath").as_string();
        for (const pugi::xml_node sprite : root.children("sprite"))
            definition->_texturesList.push_back(sprite.attribute("n").as_string());
        std::ifstream in(folder / name / definition->_imagePath, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        auto picture = decoder.decode(bytes.data(), bytes.size(), error);
        if (!picture) return nullptr;
        auto source = std::make_shared<gstage::AtlasSource>(definition,
                                                            std::make_shared<platform::Picture>(std::move(*picture)));
        source->_atlas = creator._createAtlas(name, *definition->_xml, *source->_atlasBitmapData, 1);
        // Only after _createAtlas, which reads the pixels through this pointer. The source gives
        // up its hold here, before the next picture is decoded.
        source->_atlasBitmapData.reset();
        sources.emplace_back(name, source);
    }
    gstage::GraphicsDatabaseCreator database(textures, "config", "kontext");
    database._addAtlasSources(sources);
    return database._createDb();
}

}  // namespace morvi::bench
