// Fuzz entry: any bytes as a level database file. Input that is no zlib
// stream is also decoded as inflated content, so the AMF3 reader sees
// mutations that a compressed file would hide. Linked into the loader tests
// too, which replay the corpus on every build.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "loaders/LevelLoaderBin.h"
#include "loaders/vo/levelDef/LevelVO.h"

namespace {

void useLevels(const std::vector<std::shared_ptr<morvi::loaders::LevelDef>>& levels) {
    for (const auto& level : levels) {
        if (!level->_levelByteArray) continue;
        // Decoded the way the level play does, without the report line.
        const auto xml = morvi::loaders::LevelVO::_getXMLFromByteArray(*level->_levelByteArray);
        if (xml) morvi::loaders::LevelVO::_getObjectFromXML(xml->document_element());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using morvi::loaders::LevelLoaderBin;
    const std::span<const std::uint8_t> input(data, size);
    std::optional<morvi::loaders::CategoryList> categories = LevelLoaderBin::decodeDatabaseFile(input);
    if (!categories) categories = LevelLoaderBin::_readExternalObject(input);
    if (!categories) return 0;
    for (const auto& category : *categories) {
        for (const auto& world : category->_worlds) {
            for (const auto& group : world->_group) useLevels(group->_levels);
            useLevels(world->_levels);
        }
    }
    LevelLoaderBin::_readExternalXML(*LevelLoaderBin::_writeExternalXML(*categories));
    return 0;
}
