#pragma once
// The game's text presets in the current font: a solid white text with a
// black outline and shadow (most texts), a yellow one with a gold inner glow,
// a red one, the number presets, the plain factories, and the colours the
// game passes around. _init builds the filter lists once for the screen's
// filter quality and makes the two managers that own every field.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "fonts/FilterList.h"
#include "fonts/MNumberField.h"
#include "fonts/MNumberFieldManager.h"
#include "fonts/MTextField.h"
#include "fonts/MTextFieldManager.h"
#include "platform/render/TextureRegistry.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/TtfTextEngine.h"

namespace morvi::fonts {

class GFont {
public:
    GFont() = delete;

    static constexpr std::uint32_t COLOR_GREEN = 0xB5FE01;
    static constexpr std::uint32_t COLOR_RED = 0xFF532B;
    static constexpr std::uint32_t COLOR_WHITE = 0xFFFFFF;
    static constexpr std::uint32_t COLOR_GRAY_LEVEL_1 = 0xCCCCCC;
    static constexpr std::uint32_t COLOR_GRAY_LEVEL_2 = 0x999999;
    static constexpr std::uint32_t COLOR_YELLOW = 0xFFFF00;
    static constexpr std::uint32_t COLOR_YELLOW_LOCK = 0xE1A41E;
    static constexpr std::uint32_t COLOR_BLUE = 0x58D3FF;

    // None before _init.
    static inline std::unique_ptr<MTextFieldManager> m_managerText;
    static inline std::unique_ptr<MNumberFieldManager> m_managerNumber;

    // Once the GPU stage is up, with the advanced-filter setting: the filter
    // lists for that mode, then the managers on the engine and the registry
    // (which must outlive them). Called again it starts afresh, and the
    // fields of the earlier managers go with them.
    static void _init(bool flag, platform::TtfTextEngine& engine, platform::TextureRegistry& textures,
                      const std::filesystem::path& fontsDir = platform::FontRegistry::shippedFontsDir());

    // Every factory raises before _init.
    static MTextField* _getFont(const std::string& fontName = MTextFieldManager::_BIG_NOODLE, std::int32_t size = 16,
                                std::uint32_t fontColorTop = 0xFFFFFF, FilterList filters = nullptr);
    // The stroke list when no filter list is given; an empty list draws without filters.
    static MTextField* _getFontMorviSolid(std::int32_t size = 24, std::uint32_t color = 0xFFFFFF,
                                          FilterList filter = nullptr);
    static MTextField* _getFontMorviYellow(std::int32_t size = 24);
    static MTextField* _getFontMorviRed(std::int32_t size = 24);

    static MNumberField* _getFontNumber(const std::string& fontName = MTextFieldManager::_BIG_NOODLE,
                                        std::int32_t size = 16, std::int32_t len = 3,
                                        std::uint32_t fontColorTop = 0xFFFFFF, FilterList filters = nullptr);
    static MNumberField* _getFontMorviNumber(std::int32_t size = 18, std::int32_t len = 4,
                                             std::uint32_t fontColorTop = 0xFFFFFF);
    static MNumberField* _getFontMorviNumberYellow(std::int32_t size = 18, std::int32_t len = 4);

private:
    static MTextFieldManager& o_text();
    static MNumberFieldManager& o_number();

    static inline FilterList m_filterStroke;
    static inline FilterList m_filterGold;
    static inline FilterList m_filterRed;
};

}  // namespace morvi::fonts
