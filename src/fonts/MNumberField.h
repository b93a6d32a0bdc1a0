#pragma once
// A number that changes often (coins, level numbers): a fixed row of glyph
// slots on one glyph atlas, so a new value costs only a change of pictures
// and positions, no text layout and no upload. The atlas holds one picture
// per character of CHARACTERS, drawn once per font, size and colour and
// shared by every field of that kind, whatever their filters. Its page
// starts at 1 x 1 and doubles as needed: 512 x 512 holds every size the game
// uses, and larger sizes go on growing up to the bitmap limit.
//
// Drawn at the number text scale and the node scaled by its inverse; widths
// and positions inside are atlas pixels, what the game reads is design pixels.
// Fields come only from MNumberFieldManager::createNewNumberField.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fonts/FilterList.h"
#include "fonts/MNumber.h"
#include "platform/render/Node.h"
#include "platform/render/TextureAtlas.h"
#include "platform/render/TextureRegistry.h"
#include "platform/text/TtfTextEngine.h"

namespace morvi::fonts {

class MNumberField : public platform::Node {
public:
    static inline const std::string CHARACTERS = "0123456789,.%:-/+KMmk ";
    // Atlas pixels around each character's laid-out box, and between cells.
    static constexpr std::int32_t CELL_MARGIN = 3;
    static constexpr std::int32_t CELL_PADDING = 2;

    // Builds the atlas when the registry has none of this font, size and
    // colour; reads the number text scale of the settings.
    MNumberField(platform::TtfTextEngine& engine, platform::TextureRegistry& textures, const std::string& fontName,
                 std::int32_t size, std::int32_t length, std::uint32_t fontColorTop = 0xFFFFFF,
                 const FilterList& filters = nullptr, bool disposeBitmapDataWhenLoadedOnGpu = false);
    ~MNumberField() override;

    // "numbers_<font>_<size><colour>", the numbers in decimal.
    static std::string _atlasNameOf(const std::string& fontName, std::int32_t size, std::uint32_t fontColorTop);

    // Shows the first `length` characters of v; the other slots go blank. A
    // character outside CHARACTERS raises.
    void _value(const std::string& v);
    const std::string& _value() const { return m_value; }
    // Design pixels: the width of the value shown.
    std::int32_t _width() const { return m_width; }

    // Whole design pixels in the parent.
    std::int32_t x() const;
    void x(std::int32_t value);
    std::int32_t y() const;
    void y(std::int32_t value);
    // 1 is the natural size.
    double scaleX() const;
    void scaleX(double value);
    double scaleY() const;
    void scaleY(double value);

    // Empties the slots and leaves the scene; the shared atlas stays.
    void dispose();

    const std::string& _getAtlasName() const { return m_atlasName; }
    const std::shared_ptr<platform::TextureAtlas>& _getAtlas() const { return m_atlas; }
    const std::vector<std::unique_ptr<MNumber>>& _getNumbers() const { return m_mNumbers; }
    double numberTextScale() const { return m_numberTextScale; }

    // Read at the next _value: "left", "right", any other word centres.
    std::string _align = "left";
    // Atlas pixels after each glyph cell; negative values overlap them.
    std::int32_t _padding = 0;
    bool _disposeBitmapDataWhenLoadedOnGpu;

private:
    std::shared_ptr<platform::TextureAtlas> o_buildAtlas(platform::TtfTextEngine& engine,
                                                         platform::TextureRegistry& textures,
                                                         const std::string& fontName, std::int32_t size,
                                                         std::uint32_t fontColorTop, const FilterList& filters) const;

    double m_numberTextScale;
    std::string m_atlasName;
    std::shared_ptr<platform::TextureAtlas> m_atlas;
    std::string m_value;
    std::vector<std::unique_ptr<MNumber>> m_mNumbers;
    std::int32_t m_width = 0;
};

}  // namespace morvi::fonts
