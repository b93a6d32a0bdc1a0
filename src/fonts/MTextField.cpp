/*
 * Turns marked-up text into a texture that fields with the same content share. Setting the text,
 * or changing colour or font size once there is text, leads to o_draw, which lays the text out,
 * measures it and builds a key from what shapes the picture. It then takes the texture registered
 * under that key or makes one. The manager records which field uses which key, and _disposeTexture
 * asks it before releasing anything. The width and alignment setters only store values for the
 * next draw. Inner sizes are bitmap pixels, design pixels times the text scale.
 */
#include "fonts/MTextField.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <variant>
#include <vector>

#include "fonts/MTextFieldManager.h"
#include "fonts/RegExpHelper.h"
#include "foundation/Constants.h"
#include "localisation/Localization.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/data/IntCast.h"
#include "platform/text/TextBitmap.h"
#include "platform/text/TextMarkup.h"

namespace morvi::fonts {

namespace {

using platform::IntCast;

// A scale that is no positive number would put the text nowhere.
double usableScale(double scale) { return std::isfinite(scale) && scale > 0 ? scale : 1; }

// to_chars writes the shortest form that reads back as the same double, whatever the locale, so
// different values give different text. The comma keeps neighbours apart: 0.8 becomes "0.8,".
void appendNumber(std::string& out, double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
    out += ',';
}

// The filters as a text drawing applies them: a drop shadow lies 3 bitmap
// pixels per unit of text scale away, whatever its list says (the list
// itself is shared and stays as it is).
platform::BitmapFilter asDrawn(const platform::BitmapFilter& filter, double textScale) {
    platform::BitmapFilter out = filter;
    if (auto* shadow = std::get_if<platform::DropShadowFilter>(&out)) shadow->distance = 3 * textScale;
    return out;
}

// Every parameter of every filter, for the content key.
std::string signature(const FilterList& filters, double textScale) {
    // No list and an empty list both give an empty signature, so fields with either can share a
    // texture.
    std::string out;
    if (!filters) return out;
    for (const platform::BitmapFilter& listed : *filters) {
        const platform::BitmapFilter f = asDrawn(listed, textScale);
        if (const auto* g = std::get_if<platform::GlowFilter>(&f)) {
            // An inner and an outer glow with equal numbers draw differently, so the mark tells
            // them apart.
            out += g->inner ? "gi" : "go";
            for (double v : {double(g->color), g->alpha, g->blurX, g->blurY, g->strength, double(g->quality)})
                appendNumber(out, v);
        } else if (const auto* d = std::get_if<platform::DropShadowFilter>(&f)) {
            out += 'd';
            for (double v : {d->distance, d->angle, double(d->color), d->alpha, d->blurX, d->blurY, d->strength,
                             double(d->quality)})
                appendNumber(out, v);
        }
    }
    return out;
}

platform::TextAlign alignOf(const std::string& word) {
    if (word == "center") return platform::TextAlign::Center;
    if (word == "right") return platform::TextAlign::Right;
    return platform::TextAlign::Left;
}

}  // namespace

// Nothing is drawn here. Until the first text arrives there is no m_source, and colour and size
// changes are only stored.
MTextField::MTextField(MTextFieldManager* manager, std::string managerId, std::string fontName, std::int32_t size,
                       std::uint32_t fontColorTop, FilterList filter)
    : _colorValue(fontColorTop), m_manager(manager), m_managerId(std::move(managerId)),
      m_fontName(std::move(fontName)), m_filters(std::move(filter)),
      m_textScale(usableScale(foundation::Constants::_TEXT_SCALE)), m_originalSize(size),
      m_size(IntCast::toInt32(size * m_textScale * MTextFieldManager::OFFSET_FONT_SIZE)), m_formatColor(fontColorTop) {
    mouseEnabled(false);
    mouseChildren(false);
}

MTextField::~MTextField() = default;

void MTextField::_setText(const std::string& text) { o_draw(text); }

void MTextField::_setText(const char* text) {
    // A null pointer leaves the present text alone, while an empty string is drawn as a space.
    if (text) o_draw(text);
}

// m_source receives the escaped form, so a later redraw does not escape it a second time.
void MTextField::_setPlainText(const std::string& text) { o_draw(platform::TextMarkup::escape(text)); }

void MTextField::_colorRedraw(std::uint32_t value) {
    _colorValue = value;
    // Redrawn from m_source and not from m_text, whose font sizes may already be multiplied by the
    // text scale and would be multiplied again.
    if (m_source) o_draw(*m_source);
}

void MTextField::_fontSize(std::int32_t value) {
    m_originalSize = value;
    m_size = IntCast::toInt32(value * m_textScale * MTextFieldManager::OFFSET_FONT_SIZE);
    if (m_source) o_draw(*m_source);
}

void MTextField::_width(std::int32_t value) {
    // Kept in bitmap pixels: 100 at text scale 2 is stored as 200. Clearing m_widthFollowsText
    // makes later draws keep to the set width instead of measuring the text.
    m_width = IntCast::toInt32(value * m_textScale);
    m_fieldAutoSize = false;
    m_widthSet = true;
    m_widthFollowsText = false;
}

std::int32_t MTextField::_width() const { return o_designPixels(m_width); }

// m_width keeps its old value until the next draw measures the text.
void MTextField::_widthAutoSize() {
    m_widthSet = false;
    m_widthFollowsText = true;
    m_fieldWidth = 0;
    m_fieldAutoSize = true;
}

// This is the height the text is centred in; _height() goes on reporting that of the drawn text.
// Once set, draws no longer replace it.
void MTextField::_height(std::int32_t value) {
    height = IntCast::toInt32(value * m_textScale);
    m_heightSet = true;
    if (m_verticalCentre) o_shift();
}

std::int32_t MTextField::_height() const { return o_designPixels(m_fieldHeight); }

std::int32_t MTextField::o_designPixels(std::int32_t bitmapPixels) const {
    // Cut to whole pixels, but not below a whole quotient that the division
    // misses by a rounding error (120 / 0.8 comes out as 149.99999999999997).
    return IntCast::toInt32(bitmapPixels / m_textScale + 1e-9);
}

void MTextField::_align(const std::string& value) {
    // Checked before storing, so a bad word leaves the alignment as it was.
    if (value != "left" && value != "center" && value != "right")
        throw platform::IllegalOperationError("MTextField can't align: " + value);
    m_align = value;
}

void MTextField::_alignVC() {
    // The flag stays on, so later draws and height changes centre the text again.
    m_verticalCentre = true;
    o_shift();
}

void MTextField::o_shift() {
    // With height 100, a text 40 high and text scale 2, the shift is 60 / 2 * 0.5 = 15 design
    // pixels. A text taller than the height gives a negative shift and moves up.
    m_shiftHeightY = IntCast::toInt32((height - m_fieldHeight) / m_textScale * 0.5);
    Node::y(m_y + m_shiftHeightY);
}

void MTextField::x(double value) { Node::x(IntCast::toInt32(value)); }

void MTextField::y(double value) {
    // m_y holds the caller's value without the shift, so centring again replaces the old shift
    // instead of adding to it.
    m_y = IntCast::toInt32(value);
    Node::y(m_y + m_shiftHeightY);
}

double MTextField::scaleX() const { return Node::scaleX() * m_textScale; }
void MTextField::scaleX(double value) { Node::scaleX(value / m_textScale); }
double MTextField::scaleY() const { return Node::scaleY() * m_textScale; }
void MTextField::scaleY(double value) { Node::scaleY(value / m_textScale); }

// Made on first request, so a field nobody listens to carries no signal.
platform::Signal<>& MTextField::_signalRedrawFont() {
    if (!m_signalRedrawFont) m_signalRedrawFont = std::make_unique<platform::Signal<>>();
    return *m_signalRedrawFont;
}

void MTextField::o_signalRedraw() {
    if (m_signalRedrawFont) m_signalRedrawFont->dispatch();
}

// The game's key (manager, text, preset font, size, colour, alignment, width)
// with all else that shapes the picture, each part set off, and the text's
// length last, so that no two different contents can read alike.
std::string MTextField::o_key(const std::string& fontUsed) const {
    // m_width must already hold the measured width, so o_draw calls this only after layout. The
    // height is left out because it follows from the other parts.
    return m_managerId + "_" + *m_text + "_" + m_fontName + "_" + std::to_string(m_size) + "_" +
           std::to_string(_colorValue) + "_" + m_align + "_" + std::to_string(m_width) + "_" + fontUsed + "_" +
           std::to_string(m_leading) + "_" + signature(m_filters, m_textScale) + "_" + std::to_string(m_text->size());
}

void MTextField::o_draw(const std::string& source) {
    // dispose clears the manager, so setting a text on a disposed field raises here.
    if (!m_manager) throw platform::IllegalOperationError(ERROR_NO_MANAGER);
    // An empty text becomes a space, which leaves the layout a character to measure.
    m_source = source.empty() ? std::string(" ") : source;
    // After an earlier draw m_width holds that text's width. Turning auto size on keeps the new
    // text from wrapping at it.
    if (!m_widthSet || m_widthFollowsText) {
        m_fieldWidth = 0;
        m_fieldAutoSize = true;
    }
    // Sizes written in the markup are design sizes and need the same text scale that m_size
    // already includes.
    m_text = RegExpHelper::_hasSize(*m_source) ? RegExpHelper::_resizeFontSizeInHtml(*m_source, m_textScale)
                                                : *m_source;

    platform::TextStyle format;
    format.font = MTextFieldManager::CURRENT_FONT;
    m_size = IntCast::toInt32(m_originalSize * m_textScale * MTextFieldManager::OFFSET_FONT_SIZE);
    format.size = m_size;
    format.color = m_formatColor = _colorValue;
    format.bold = true;
    platform::TextLayoutOptions options;
    options.align = alignOf(m_align);
    options.leading = m_leading;
    options.deviceFonts = localisation::Localization::_SYSTEM_FONT_REQUIRED || _allwaysUseSystemFonts;

    platform::TtfTextEngine& engine = m_manager->_textEngine();
    const bool wraps = !m_fieldAutoSize && m_width != 0;
    // Words wrap inside the margin, so the picture is the set width.
    if (wraps) options.wrapWidth = std::max(1, m_width - MARGIN);
    const platform::TextLayout layout = engine.layoutMarkup(*m_text, format, options);
    m_fieldWidth = wraps ? m_width : IntCast::toInt32(layout.width + MARGIN);
    if (!layout.lines.empty()) {
        // Centred and right-aligned lines start at different places, so the extent is taken over
        // them all: lines at 10 with width 80 and at 0 with width 100 give 0 to 100. Half the
        // margin is added because the text is drawn that far into the picture.
        double left = layout.lines.front().x, right = left;
        for (const platform::TextLine& line : layout.lines) {
            left = std::min(left, line.x);
            right = std::max(right, line.x + line.width);
        }
        m_textRect = {left + MARGIN / 2.0, layout.lines.front().y + MARGIN / 2.0, right - left,
                      layout.height - layout.lines.front().y};
    } else {
        m_textRect = {};
    }
    m_fieldHeight = IntCast::toInt32(layout.height + MARGIN);
    m_width = m_fieldWidth;
    if (!m_heightSet) height = m_fieldHeight;

    // The family that really draws can differ from the preset's m_fontName, through the current
    // font or the device-font option, so its name goes into the key too.
    const platform::FontFamily* drawnIn = engine.fonts().resolve(format.font, options.deviceFonts);
    const std::string key = o_key(drawnIn ? drawnIn->name : std::string());
    // The picture is already on show. Listeners are told all the same, since a redraw was asked
    // for.
    if (key == m_textureName) {
        o_signalRedraw();
        return;
    }
    // Must come before m_textureName changes, because the old texture is released by that name.
    if (_disposeWhenSetText) _disposeTexture();

    m_textureName = key;
    platform::TextureRegistry& textures = m_manager->_textures();
    std::shared_ptr<platform::Texture> shown = textures.getTexture(key);
    // Remembered because only the field that made the texture may let go of its pixels further
    // down.
    const bool made = !shown;
    if (made) {
        // Sides of at least one pixel: a texture needs pixels, whatever width was set.
        auto bitmap = std::make_shared<platform::TextBitmap>(std::max(1, m_fieldWidth), std::max(1, m_fieldHeight));
        engine.draw(layout, *bitmap, MARGIN / 2, MARGIN / 2);
        // The glyphs are drawn here (the font engine is the game thread's);
        // the filters, the slow part, run on the worker pool.
        std::vector<platform::BitmapFilter> filters;
        // The filters are copied with their drawn distances and the bitmap is shared, so the job
        // holds nothing of the field and does not depend on its lifetime.
        if (m_filters)
            for (const platform::BitmapFilter& filter : *m_filters) filters.push_back(asDrawn(filter, m_textScale));
        shown = textures.createTexture(key, bitmap->width, bitmap->height, [bitmap, filters = std::move(filters)] {
            for (const platform::BitmapFilter& filter : filters) platform::BitmapFilters::apply(*bitmap, filter);
            return bitmap->toPicture();
        });
        m_manager->addTextureName(key);
    }
    // Done for a texture found as well as for one just made: _disposeTexture relies on this record
    // to spare pictures other fields still show.
    m_manager->addUsingTexture(this, key);

    texture(shown);
    // The top-left corner exactly on the node: a pivot cut to whole pixels
    // would put pictures of odd sides half a pixel off, and blur them.
    shown->pivot(-shown->region().width / 2.0, -shown->region().height / 2.0);
    // A full draw puts the field back to its natural size, so a scale set through scaleX or scaleY
    // has to be set again after it.
    Node::scaleX(1 / m_textScale);
    Node::scaleY(1 / m_textScale);
    if (m_verticalCentre) o_shift();
    if (made && _disposeBitmapDataWhenLoadedOnGpu) shown->page()->releasePixels();
    o_signalRedraw();
}

// Clearing the name matters as much as dropping the picture: otherwise drawing the same text again
// would match the key and return with nothing shown.
void MTextField::o_forget() {
    m_textureName.clear();
    texture(nullptr);
}

void MTextField::_disposeTexture() {
    if (!m_manager) return;
    // The field's own use is removed first, so that the question below concerns other fields only.
    m_manager->removeUsingTexture(this, m_textureName);
    if (m_manager->isUsingAnotherMTextField(m_textureName)) {
        o_forget();
        return;
    }
    if (!texture()) return;
    // The name is needed by both calls, so o_forget, which clears it, comes last.
    m_manager->_textures().dispose(m_textureName);
    m_manager->removeTexture(m_textureName);
    o_forget();
}

void MTextField::dispose() {
    if (m_disposed) return;
    m_disposed = true;
    // Needs the manager, which is therefore cleared only at the end. m_disposed makes a second
    // call do nothing.
    _disposeTexture();
    m_filters.reset();
    if (Node* p = parent()) p->removeChild(*this);
    texture(nullptr);
    m_manager = nullptr;
}

}  // namespace morvi::fonts
