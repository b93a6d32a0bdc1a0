/*
 * Creates number fields, keeps them until the manager itself is destroyed, and notes the names of
 * the atlases they use. Callers get bare pointers and must not delete them.
 */
#include "fonts/MNumberFieldManager.h"

#include <algorithm>

#include "fonts/MTextFieldManager.h"
#include "foundation/Constants.h"

namespace morvi::fonts {

MNumberFieldManager::MNumberFieldManager(platform::TtfTextEngine& engine, platform::TextureRegistry& textures,
                                         const std::filesystem::path& fontsDir)
    : m_engine(engine), m_textures(textures) {
    // Registered before any field exists, because a field's constructor may lay out its glyphs at
    // once.
    m_engine.fonts().registerEmbeddedFont(MTextFieldManager::_BIG_NOODLE, fontsDir);
}

MNumberFieldManager::~MNumberFieldManager() = default;

MNumberField* MNumberFieldManager::createNewNumberField(const std::string& fontName, std::int32_t size,
                                                        std::int32_t length, std::uint32_t fontColorTop,
                                                        FilterList filters) {
    // The vector holds pointers, so its growth moves those and not the fields, and pointers handed
    // out earlier stay valid.
    m_fields.push_back(std::make_unique<MNumberField>(m_engine, m_textures, fontName, size, length, fontColorTop,
                                                      filters,
                                                      foundation::Constants::_DISPOSE_BITMAPDATA_WHEN_LOADED_ON_GPU));
    addAtlasName(m_fields.back()->_getAtlasName());
    return m_fields.back().get();
}

void MNumberFieldManager::addAtlasName(const std::string& name) {
    // Fields of one font, size and colour share an atlas, so the same name arrives repeatedly.
    if (std::find(m_atlasNames.begin(), m_atlasNames.end(), name) == m_atlasNames.end()) m_atlasNames.push_back(name);
}

void MNumberFieldManager::_disposeTextures() {
    // The names stay listed, and each field keeps its own shared pointer to its atlas.
    for (const std::string& name : m_atlasNames) m_textures.dispose(name);
}

}  // namespace morvi::fonts
