#pragma once
// The maker of text fields: it registers the game's three fonts with the
// text engine, hands out fields and keeps the books of which field shows
// which text texture, so that fields with equal content share one texture
// and the last one to give it up releases it. It owns the fields it makes
// for its whole life.
//
// The two font settings are read by every field at each drawing; the
// localisation service (in the core library, which does not link the text
// engine) writes them, so they are defined here in the header.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "fonts/FilterList.h"
#include "foundation/IDisposable.h"
#include "platform/render/TextureRegistry.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/TtfTextEngine.h"

namespace morvi::fonts {

class MTextField;

class MTextFieldManager : public foundation::IDisposable {
public:
    // The font every text field draws with, whatever its preset names.
    static inline std::string CURRENT_FONT = "walibi-holland";
    // A factor on every field's drawing size.
    static inline double OFFSET_FONT_SIZE = 1;

    static inline const std::string _BIG_NOODLE = "big_noodle_titling";
    static inline const std::string _WALIBI_HOLAND = "walibi-holland";
    static inline const std::string _TROIKA = "troika";

    // Registers the three fonts from fontsDir (the shipped fonts by default).
    // The engine and the registry must outlive the manager.
    MTextFieldManager(platform::TtfTextEngine& engine, platform::TextureRegistry& textures,
                      const std::filesystem::path& fontsDir = platform::FontRegistry::shippedFontsDir());
    ~MTextFieldManager() override;
    MTextFieldManager(const MTextFieldManager&) = delete;
    MTextFieldManager& operator=(const MTextFieldManager&) = delete;

    // A field showing nothing until its first _setText; it lives as long as
    // the manager.
    MTextField* _createNewTextField(const std::string& fontName, std::int32_t size,
                                    std::uint32_t fontColorTop = 0xFFFFFF, FilterList filter = nullptr);

    // The books, kept by the fields.
    void addTextureName(const std::string& name);
    void removeTexture(const std::string& name);
    // One entry per drawing that showed the texture.
    void addUsingTexture(MTextField* field, const std::string& name);
    // The field's first entry; a list that empties goes.
    void removeUsingTexture(MTextField* field, const std::string& name);
    bool isUsingAnotherMTextField(const std::string& name) const;

    // Releases every listed texture still in the registry and disposes every
    // field (they stay allocated, drawing raises). The game never calls it.
    void _dispose() override;

    const std::string& _id() const { return m_id; }
    platform::TtfTextEngine& _textEngine() const { return m_engine; }
    platform::TextureRegistry& _textures() const { return m_textures; }
    const std::vector<std::string>& _textureNames() const { return m_textureNames; }
    // How many uses the name has (0 when it has no list).
    std::size_t _uses(const std::string& name) const;

private:
    platform::TtfTextEngine& m_engine;
    platform::TextureRegistry& m_textures;
    std::string m_id;
    std::vector<std::string> m_textureNames;
    std::vector<std::unique_ptr<MTextField>> m_fields;
    std::unordered_map<std::string, std::vector<MTextField*>> m_using;
};

}  // namespace morvi::fonts
