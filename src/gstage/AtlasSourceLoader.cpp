/*
 * Chains two loads to make one atlas: the definition file first, because it names the picture,
 * then the picture, whose size the sprites are checked against. Each step's signal starts the next
 * one, and every failure goes through o_fail, so a load that is not disposed or replaced ends in a
 * single loaded or fault signal carrying the atlas name. The step loaders are members that are
 * dropped as soon as they report, and a new _load discards whatever was still in progress.
 */
#include "gstage/AtlasSourceLoader.h"

#include <algorithm>

#include "gstage/AtlasCreator.h"
#include "platform/debug/debugLog.h"

namespace morvi::gstage {

AtlasSourceLoader::AtlasSourceLoader(platform::AssetLoader& files, const platform::PictureDecoder& decoder)
    : m_files(files), m_decoder(decoder) {}

// Walks the path one component at a time, so "a/../b.png" is refused for its middle part while
// "a..b.png" passes.
bool AtlasSourceLoader::isInsideFolder(std::string_view imagePath) {
    if (!imagePath.empty() && imagePath.front() == '/') return false;
    // The explicit length 2 keeps the NUL in the search set; a plain literal would end before it.
    if (imagePath.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= imagePath.size()) {
        // For the last component find returns npos, and the clamp to size makes start step past
        // the end; npos + 1 would wrap to 0 and loop forever.
        const std::size_t end = std::min(imagePath.find('/', start), imagePath.size());
        if (imagePath.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

void AtlasSourceLoader::_load(const std::string& atlasFolderPath, const std::string& atlasName) {
    m_folder = atlasFolderPath;
    m_name = atlasName;
    // The old picture loader goes first, so a picture still on its way cannot report under the new
    // name.
    m_pictureLoader.reset();
    m_definition.reset();
    m_definitionLoader = std::make_unique<AtlasDefinitionLoader>(m_files);
    m_definitionLoader->_loaded().add(
        [this](const std::shared_ptr<AtlasDefinition>& definition) { o_onDefinition(definition); });
    m_definitionLoader->_fault().add([this] { o_fail(); });
    m_definitionLoader->_load(m_folder + m_name + ".xml");
}

void AtlasSourceLoader::_dispose() {
    // Listeners go before the loaders, so nothing is reported once disposal has begun.
    m_loaded.removeAll();
    m_fault.removeAll();
    m_definitionLoader.reset();
    m_pictureLoader.reset();
}

void AtlasSourceLoader::o_onDefinition(const std::shared_ptr<AtlasDefinition>& definition) {
    // Released inside its own report: it touches nothing after dispatching.
    m_definitionLoader.reset();
    m_definition = definition;
    if (!isInsideFolder(definition->_imagePath)) {
        platform::debugLog("textures", "%s%s.xml: imagePath \"%s\" leaves the atlas folder", m_folder.c_str(),
                           m_name.c_str(), definition->_imagePath.c_str());
        o_fail();
        return;
    }
    m_pictureLoader = std::make_unique<BitmapDataLoader>(m_files, m_decoder);
    m_pictureLoader->_loaded().add(
        [this](const std::shared_ptr<platform::Picture>& picture, const std::shared_ptr<platform::TexturePage>& page) {
            o_onPicture(picture, page);
        });
    m_pictureLoader->_fault().add([this] { o_fail(); });
    m_pictureLoader->_load(m_folder + definition->_imagePath);
}

void AtlasSourceLoader::o_onPicture(const std::shared_ptr<platform::Picture>& picture,
                                    const std::shared_ptr<platform::TexturePage>& page) {
    m_pictureLoader.reset();
    if (const std::string error = AtlasCreator::checkSprites(*m_definition->_xml, picture->width, picture->height);
        !error.empty()) {
        platform::debugLog("textures", "%s%s.xml: %s", m_folder.c_str(), m_name.c_str(), error.c_str());
        o_fail();
        return;
    }
    // The definition moves into the source, so this loader keeps no share of it.
    auto source = std::make_shared<AtlasSource>(std::move(m_definition), picture);
    source->_page = page;
    // A copy: a listener may release this loader while it is told.
    const std::string name = m_name;
    m_loaded.dispatch(name, source);
}

// Reached from a step loader's fault and from the checks above, so it drops whichever loader is
// left. Dispatch comes last, as a listener may release this object or start another load, and the
// copied name stays that of the failed atlas.
void AtlasSourceLoader::o_fail() {
    m_definitionLoader.reset();
    m_pictureLoader.reset();
    const std::string name = m_name;
    m_fault.dispatch(name);
}

}  // namespace morvi::gstage
