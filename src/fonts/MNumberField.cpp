/*
 * Draws a number as a row of glyph slots fed from one atlas of prepared character pictures. The
 * constructor takes the atlas from the registry or has o_buildAtlas lay out, filter and pack the
 * characters, then makes a fixed number of slots. After that _value only swaps pictures and moves
 * slots. Positions inside are atlas pixels, and the node's inverse scale turns them into design
 * pixels, which the scale accessors hide from callers.
 */
#include "fonts/MNumberField.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <variant>

#include "fonts/GlyphAtlasPacker.h"
#include "foundation/Constants.h"
#include "platform/data/IntCast.h"
#include "platform/text/TextBitmap.h"

namespace morvi::fonts {

namespace {

using platform::IntCast;

// Zero, negative, infinite and NaN scales all become 1, since the result is used as a divisor.
double usableScale(double scale) { return std::isfinite(scale) && scale > 0 ? scale : 1; }

// The shadow lies 3 atlas pixels per unit of scale away, as on text fields;
// the shared list stays as it is.
platform::BitmapFilter asDrawn(const platform::BitmapFilter& filter, double scale) {
    platform::BitmapFilter out = filter;
    if (auto* shadow = std::get_if<platform::DropShadowFilter>(&out)) shadow->distance = 3 * scale;
    return out;
}

}  // namespace

MNumberField::MNumberField(platform::TtfTextEngine& engine, platform::TextureRegistry& textures,
                           const std::string& fontName, std::int32_t size, std::int32_t length,
                           std::uint32_t fontColorTop, const FilterList& filters,
                           bool disposeBitmapDataWhenLoadedOnGpu)
    : _disposeBitmapDataWhenLoadedOnGpu(disposeBitmapDataWhenLoadedOnGpu),
      m_numberTextScale(usableScale(foundation::Constants::_TEXT_NUMBER_SCALE)),
      m_atlasName(_atlasNameOf(fontName, size, fontColorTop)) {
    mouseEnabled(false);
    mouseChildren(false);
    // An atlas that is found is used as it is, so the filters passed in count only for the field
    // that builds it.
    m_atlas = textures.getAtlas(m_atlasName);
    if (!m_atlas) {
        m_atlas = o_buildAtlas(engine, textures, fontName, size, fontColorTop, filters);
        if (_disposeBitmapDataWhenLoadedOnGpu) m_atlas->page()->releasePixels();
    }
    // Glyphs are centred on their slots, hence the half cell. Size 18 at scale 2 gives half 18 and
    // puts slot 1 at 54. The y set here stays, while _value sets x from the real glyph widths.
    const double half = IntCast::toInt32(size / 2.0) * m_numberTextScale;
    for (std::int32_t i = 0; i < length; ++i) {
        auto glyph = std::make_unique<MNumber>(m_atlas);
        glyph->x(i * static_cast<double>(size) * m_numberTextScale + half);
        glyph->y(half);
        addChild(*glyph);
        m_mNumbers.push_back(std::move(glyph));
    }
    m_width = IntCast::toInt32(std::max(0, length) * static_cast<double>(size) / m_numberTextScale);
    // The Node setters are named outright because this class's own would divide by the text scale
    // once more. At scale 2 the node stands at 0.5, which scaleX() reports as 1.
    Node::scaleX(1 / m_numberTextScale);
    Node::scaleY(1 / m_numberTextScale);
}

MNumberField::~MNumberField() = default;

std::string MNumberField::_atlasNameOf(const std::string& fontName, std::int32_t size, std::uint32_t fontColorTop) {
    // Size 18 in white ends in "1816777215". The filters are not part of the name.
    return "numbers_" + fontName + "_" + std::to_string(size) + std::to_string(fontColorTop);
}

std::shared_ptr<platform::TextureAtlas> MNumberField::o_buildAtlas(platform::TtfTextEngine& engine,
                                                                   platform::TextureRegistry& textures,
                                                                   const std::string& fontName, std::int32_t size,
                                                                   std::uint32_t fontColorTop,
                                                                   const FilterList& filters) const {
    platform::TextStyle style;
    style.font = fontName;
    style.size = size * m_numberTextScale;
    style.color = fontColorTop;
    style.bold = false;
    std::vector<platform::TextBitmap> cells;
    std::vector<GlyphAtlasPacker::Size> sizes;
    for (char c : CHARACTERS) {
        // Each character is laid out alone, and the margin gives its outline and shadow room
        // beyond the laid-out box: 10 x 20 becomes a cell of 16 x 26. The filters run on the
        // separate cell, before packing, so no blur can reach a neighbour.
        const platform::TextLayout layout = engine.layoutPlain(std::string(1, c), style, {});
        platform::TextBitmap cell(std::max(1.0, layout.width + 2 * CELL_MARGIN),
                                  std::max(1.0, layout.height + 2 * CELL_MARGIN));
        engine.draw(layout, cell, CELL_MARGIN, CELL_MARGIN);
        if (filters)
            for (const platform::BitmapFilter& filter : *filters)
                platform::BitmapFilters::apply(cell, asDrawn(filter, m_numberTextScale));
        sizes.push_back({cell.width, cell.height});
        cells.push_back(std::move(cell));
    }
    const GlyphAtlasPacker::Page page = GlyphAtlasPacker::pack(sizes, CELL_PADDING, platform::TextBitmap::MAX_SIDE);
    platform::TextBitmap sheet(page.width, page.height);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A character left off the page gets no sub-texture below either, and showing it later
        // raises in MNumber::_change.
        if (!page.places[i]) continue;
        const platform::IntRect& place = *page.places[i];
        // Copied row by row because the sheet's rows are longer than the cell's in general; a
        // pixel takes 4 bytes.
        for (std::int32_t row = 0; row < place.height; ++row)
            std::memcpy(sheet.at(place.x, place.y + row), cells[i].at(0, row), static_cast<std::size_t>(place.width) * 4);
    }
    // Registered under m_atlasName, where the constructor of the next field of this kind looks.
    auto atlas = textures.createAtlas(m_atlasName, sheet.toPicture(), 1);
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (page.places[i])
            atlas->addSubTexture(std::to_string(static_cast<unsigned char>(CHARACTERS[i])), *page.places[i]);
    return atlas;
}

void MNumberField::_value(const std::string& v) {
    m_value = v;
    double running = 0;
    m_width = 0;
    for (std::size_t i = 0; i < m_mNumbers.size(); ++i) {
        MNumber& slot = *m_mNumbers[i];
        if (i >= v.size()) {
            // A spare slot shows the space glyph, which is why CHARACTERS must contain one. It
            // adds nothing to the width.
            slot._change(" ");
            continue;
        }
        slot._change(v.substr(i, 1));
        const double w = slot.texture()->region().width;
        // The slot's x is the middle of its cell: with no padding, cells 20 and 10 wide stand at
        // 10 and 25, and running ends at 30.
        slot.x(running + w / 2);
        running += w + _padding;
        // Cut to whole design pixels after each glyph: at scale 2, two cells of 15 give 7, then
        // 14.
        m_width = IntCast::toInt32(m_width + (w + _padding) / m_numberTextScale);
    }
    if (_align == "left") return;
    // The row was laid out rightwards from 0. Moving it back by its full length makes it end at
    // the node, by half centres it there; the padding after the last glyph counts in both.
    const double shift = _align == "right" ? running : running / 2;
    for (const auto& slot : m_mNumbers) slot->x(slot->x() - shift);
}

std::int32_t MNumberField::x() const { return IntCast::toInt32(Node::x()); }
void MNumberField::x(std::int32_t value) { Node::x(value); }
std::int32_t MNumberField::y() const { return IntCast::toInt32(Node::y()); }
void MNumberField::y(std::int32_t value) { Node::y(value); }
double MNumberField::scaleX() const { return Node::scaleX() * m_numberTextScale; }
// At text scale 4 a value of 2 is stored as 0.5 on the node and reads back as 2.
void MNumberField::scaleX(double value) { Node::scaleX(value / m_numberTextScale); }
double MNumberField::scaleY() const { return Node::scaleY() * m_numberTextScale; }
void MNumberField::scaleY(double value) { Node::scaleY(value / m_numberTextScale); }

void MNumberField::dispose() {
    // The object itself lives on in its manager. With no slots left, a later _value stores the
    // text but shows nothing.
    m_mNumbers.clear();
    if (Node* p = parent()) p->removeChild(*this);
}

}  // namespace morvi::fonts
