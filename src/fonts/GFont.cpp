/*
 * Builds the shared filter lists and the two field managers, then hands out text and number fields
 * made by those managers. All state is static, and _init must run first: o_text and o_number,
 * which each factory goes through, throw until it has. The presets pass the current font, a colour
 * and one of the lists to a manager; the plain factories pass on what the caller gave. What comes
 * back is a bare pointer to a field its manager owns.
 */
#include "fonts/GFont.h"

#include <vector>

#include "platform/data/IllegalOperationError.h"

namespace morvi::fonts {

namespace {

// One blur serves both axes and alpha stays 1, so a glow is made heavier or lighter through blur,
// strength and quality alone.
platform::GlowFilter glow(std::uint32_t color, double blur, double strength, int quality, bool inner = false) {
    platform::GlowFilter g;
    g.color = color;
    g.alpha = 1;
    g.blurX = g.blurY = blur;
    g.strength = strength;
    g.quality = quality;
    g.inner = inner;
    return g;
}

// The distance given here stays in the list, but both field classes replace it with 3 times their
// text scale when they draw. Changing 3 to 4 here therefore moves no shadow on a field.
platform::DropShadowFilter shadow(double distance, double alpha, double blur = 4, double strength = 1) {
    platform::DropShadowFilter d;
    d.distance = distance;
    d.angle = 45;
    d.color = 0x000000;
    d.alpha = alpha;
    d.blurX = d.blurY = blur;
    d.strength = strength;
    d.quality = 1;
    return d;
}

// The vector moves into a const shared one, so giving the list to another field copies a pointer
// and not the filters.
FilterList list(std::vector<platform::BitmapFilter> filters) {
    return std::make_shared<const std::vector<platform::BitmapFilter>>(std::move(filters));
}

}  // namespace

void GFont::_init(bool flag, platform::TtfTextEngine& engine, platform::TextureRegistry& textures,
                  const std::filesystem::path& fontsDir) {
    // Order matters in these lists: the inner glow comes first so that it follows the edge of the
    // bare glyph. After the outline it would follow the outline's edge instead.
    if (flag) {
        const platform::GlowFilter outline = glow(0x000000, 5, 10, 1);
        const platform::DropShadowFilter drop = shadow(3, 0.8);
        m_filterStroke = list({outline, drop});
        m_filterGold = list({glow(0xFFCC00, 7, 4, 2, true), drop, outline});
        m_filterRed = list({glow(0xBE0000, 7, 4, 2, true), drop, outline});
    } else {
        // Without the flag the blurs are smaller, and the red list has no inner glow: it holds the
        // same filters as the stroke list.
        const platform::GlowFilter outline = glow(0x000000, 2, 3, 1);
        const platform::DropShadowFilter drop = shadow(4, 1, 0, 3);
        m_filterStroke = list({outline, drop});
        m_filterGold = list({glow(0xFFCC00, 4, 3, 1, true), glow(0x000000, 4, 10, 1), shadow(3, 0.8)});
        m_filterRed = list({outline, drop});
    }
    // Assigning destroys an earlier manager, so no field pointer obtained before a repeated _init
    // may be used past this point.
    m_managerText = std::make_unique<MTextFieldManager>(engine, textures, fontsDir);
    m_managerNumber = std::make_unique<MNumberFieldManager>(engine, textures, fontsDir);
}

MTextFieldManager& GFont::o_text() {
    if (!m_managerText) throw platform::IllegalOperationError("GFont needs _init before its first field");
    return *m_managerText;
}

MNumberFieldManager& GFont::o_number() {
    if (!m_managerNumber) throw platform::IllegalOperationError("GFont needs _init before its first field");
    return *m_managerNumber;
}

// Null filters go on as null; no preset list is put in their place.
MTextField* GFont::_getFont(const std::string& fontName, std::int32_t size, std::uint32_t fontColorTop,
                            FilterList filters) {
    return o_text()._createNewTextField(fontName, size, fontColorTop, std::move(filters));
}

MTextField* GFont::_getFontMorviSolid(std::int32_t size, std::uint32_t color, FilterList filter) {
    MTextFieldManager& manager = o_text();
    // The test is on the pointer, not on the contents, so an empty list counts as given and is
    // passed on.
    return manager._createNewTextField(MTextFieldManager::CURRENT_FONT, size, color,
                                       filter ? std::move(filter) : m_filterStroke);
}

MTextField* GFont::_getFontMorviYellow(std::int32_t size) {
    MTextFieldManager& manager = o_text();
    return manager._createNewTextField(MTextFieldManager::CURRENT_FONT, size, COLOR_YELLOW, m_filterGold);
}

MTextField* GFont::_getFontMorviRed(std::int32_t size) {
    MTextFieldManager& manager = o_text();
    return manager._createNewTextField(MTextFieldManager::CURRENT_FONT, size, COLOR_RED, m_filterRed);
}

MNumberField* GFont::_getFontNumber(const std::string& fontName, std::int32_t size, std::int32_t len,
                                    std::uint32_t fontColorTop, FilterList filters) {
    return o_number().createNewNumberField(fontName, size, len, fontColorTop, std::move(filters));
}

MNumberField* GFont::_getFontMorviNumber(std::int32_t size, std::int32_t len, std::uint32_t fontColorTop) {
    MNumberFieldManager& manager = o_number();
    return manager.createNewNumberField(MTextFieldManager::CURRENT_FONT, size, len, fontColorTop, m_filterStroke);
}

MNumberField* GFont::_getFontMorviNumberYellow(std::int32_t size, std::int32_t len) {
    MNumberFieldManager& manager = o_number();
    return manager.createNewNumberField(MTextFieldManager::CURRENT_FONT, size, len, COLOR_YELLOW, m_filterGold);
}

}  // namespace morvi::fonts
