/*
 * Makes text fields and keeps count of which of them show which texture. A use is one entry in the
 * list under the texture's name, and a name stays in the map only while its list has entries, so
 * finding the name is enough to know the texture is in use. The names to release on disposal are a
 * separate list, which adding or removing a use does not touch.
 */
#include "fonts/MTextFieldManager.h"

#include <algorithm>

#include "fonts/MTextField.h"
#include "foundation/Constants.h"

namespace morvi::fonts {

namespace {
// Shared by all managers and raised before use, so the ids run mtf1, mtf2 and so on.
std::uint64_t nextManagerNumber = 0;
}

MTextFieldManager::MTextFieldManager(platform::TtfTextEngine& engine, platform::TextureRegistry& textures,
                                     const std::filesystem::path& fontsDir)
    : m_engine(engine), m_textures(textures), m_id("mtf" + std::to_string(++nextManagerNumber)) {
    for (const std::string* family : {&_BIG_NOODLE, &_WALIBI_HOLAND, &_TROIKA})
        m_engine.fonts().registerEmbeddedFont(*family, fontsDir);
}

// Defined here because destroying m_fields needs the full MTextField, which the header only
// declares.
MTextFieldManager::~MTextFieldManager() = default;

MTextField* MTextFieldManager::_createNewTextField(const std::string& fontName, std::int32_t size,
                                                   std::uint32_t fontColorTop, FilterList filter) {
    auto field = std::make_unique<MTextField>(this, m_id, fontName, size, fontColorTop, std::move(filter));
    field->_disposeBitmapDataWhenLoadedOnGpu = foundation::Constants::_DISPOSE_BITMAPDATA_WHEN_LOADED_ON_GPU;
    m_fields.push_back(std::move(field));
    // The pointer stays good as m_fields grows: the vector moves its unique_ptrs, not the fields.
    return m_fields.back().get();
}

void MTextFieldManager::addTextureName(const std::string& name) {
    if (std::find(m_textureNames.begin(), m_textureNames.end(), name) == m_textureNames.end())
        m_textureNames.push_back(name);
}

void MTextFieldManager::removeTexture(const std::string& name) {
    const auto it = std::find(m_textureNames.begin(), m_textureNames.end(), name);
    if (it != m_textureNames.end()) m_textureNames.erase(it);
}

void MTextFieldManager::addUsingTexture(MTextField* field, const std::string& name) {
    // Repeats are kept: a field added twice under one name needs two removals.
    m_using[name].push_back(field);
}

void MTextFieldManager::removeUsingTexture(MTextField* field, const std::string& name) {
    const auto list = m_using.find(name);
    if (list == m_using.end()) return;
    const auto it = std::find(list->second.begin(), list->second.end(), field);
    if (it != list->second.end()) list->second.erase(it);
    if (list->second.empty()) m_using.erase(list);
}

bool MTextFieldManager::isUsingAnotherMTextField(const std::string& name) const { return m_using.count(name) != 0; }

std::size_t MTextFieldManager::_uses(const std::string& name) const {
    const auto list = m_using.find(name);
    return list == m_using.end() ? 0 : list->second.size();
}

void MTextFieldManager::_dispose() {
    for (const std::string& name : m_textureNames) m_textures.dispose(name);
    m_textureNames.clear();
    for (const auto& field : m_fields) field->dispose();
    m_using.clear();
}

}  // namespace morvi::fonts
