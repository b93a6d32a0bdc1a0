#pragma once
// The maker of number fields: it owns them for its whole life and keeps the
// ids of their glyph atlases.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fonts/FilterList.h"
#include "fonts/MNumberField.h"
#include "platform/render/TextureRegistry.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/TtfTextEngine.h"

namespace morvi::fonts {

class MNumberFieldManager {
public:
    // Registers "big_noodle_titling" from fontsDir (the shipped fonts by
    // default). The engine and the registry must outlive the manager.
    MNumberFieldManager(platform::TtfTextEngine& engine, platform::TextureRegistry& textures,
                        const std::filesystem::path& fontsDir = platform::FontRegistry::shippedFontsDir());
    ~MNumberFieldManager();
    MNumberFieldManager(const MNumberFieldManager&) = delete;
    MNumberFieldManager& operator=(const MNumberFieldManager&) = delete;

    MNumberField* createNewNumberField(const std::string& fontName, std::int32_t size, std::int32_t length,
                                       std::uint32_t fontColorTop = 0xFFFFFF, FilterList filters = nullptr);
    // Listed once.
    void addAtlasName(const std::string& name);
    // Releases every listed atlas still in the registry; the game never calls it.
    void _disposeTextures();

    const std::vector<std::string>& _atlasNames() const { return m_atlasNames; }

private:
    platform::TtfTextEngine& m_engine;
    platform::TextureRegistry& m_textures;
    std::vector<std::unique_ptr<MNumberField>> m_fields;
    std::vector<std::string> m_atlasNames;
};

}  // namespace morvi::fonts
