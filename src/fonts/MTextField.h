#pragma once
// A text on screen: a scene node showing the text laid out by the text
// engine, drawn into a bitmap through the preset's filters and handed to the
// renderer as a texture. It draws only when its content changes, and fields
// of equal content share one texture through the registry, found by a
// content key; the manager counts the uses.
//
// Text is drawn at the text scale (a multiple of the size asked for) and the
// node scaled by its inverse, so large screens get sharper text at the same
// size. Widths and heights kept here are bitmap pixels; what the game reads
// and writes is design pixels.
//
// Texts are markup (`font` with color and size, `br`). Text from a player or
// the network goes in through _setPlainText, which shows it as it stands.
// Fields come only from MTextFieldManager::_createNewTextField, which owns them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "fonts/FilterList.h"
#include "foundation/ITransform.h"
#include "localisation/ILocalizedField.h"
#include "platform/render/Node.h"
#include "platform/signals/Signal.h"
#include "platform/text/TextLayout.h"

namespace morvi::fonts {

class MTextFieldManager;

class MTextField : public platform::Node, public foundation::ITransform, public localisation::ILocalizedField {
public:
    static inline const std::string ERROR_NO_MANAGER =
        "don't directly use MTextField! use MTextFieldManager.createNewTextField";
    // Bitmap pixels added around the laid-out text, half on each side: room
    // for the outline and the shadow.
    static constexpr std::int32_t MARGIN = 10;

    // Reads the text scale of the settings. Without a manager every drawing raises.
    MTextField(MTextFieldManager* manager, std::string managerId, std::string fontName, std::int32_t size,
               std::uint32_t fontColorTop = 0xFFFFFF, FilterList filter = nullptr);
    ~MTextField() override;

    // Draws the field for the markup text; an empty text shows one blank.
    void _setText(const std::string& text) override;
    // None is ignored.
    void _setText(const char* text);
    // A player's or the network's text: escaped, so no markup in it acts.
    void _setPlainText(const std::string& text);
    // The text of the last drawing with its sizes scaled; none before the first.
    const std::optional<std::string>& _getText() const { return m_text; }

    // Sets the colour and draws the stored text again; reads the colour of the last drawing.
    void _colorRedraw(std::uint32_t value);
    std::uint32_t _colorRedraw() const { return m_formatColor; }
    // Design pixels; draws the stored text again.
    void _fontSize(std::int32_t value);
    std::int32_t _fontSize() const { return m_originalSize; }
    // Extra pixels between lines, from the next drawing.
    void _lineHeight(std::int32_t value) { m_leading = value; }
    std::int32_t _lineHeight() const { return m_leading; }
    // A fixed width in design pixels: words wrap at it. Nothing is drawn.
    void _width(std::int32_t value);
    std::int32_t _width() const;
    // The width follows the text again, on one line but for the markup's breaks.
    void _widthAutoSize();
    // The box height for vertical centring, in design pixels. Reads the
    // laid-out height with its margin, not the box.
    void _height(std::int32_t value);
    std::int32_t _height() const;
    // "left", "center" or "right", from the next drawing; another word raises.
    void _align(const std::string& value);
    const std::string& _align() const { return m_align; }
    void _alignL() { _align("left"); }
    void _alignC() { _align("center"); }
    // Centres the laid-out text in the box height from now on.
    void _alignVC();

    // The tween channels, in the parent's design pixels. x and y are cut to
    // whole pixels; y is the y asked for, the node sits lower by the
    // vertical-centring shift. A scale of 1 is the natural size.
    double x() const override { return Node::x(); }
    void x(double value) override;
    double y() const override { return m_y; }
    void y(double value) override;
    double alpha() const override { return Node::alpha(); }
    void alpha(double value) override { Node::alpha(value); }
    double rotation() const override { return Node::rotation(); }
    void rotation(double value) override { Node::rotation(value); }
    double scaleX() const override;
    void scaleX(double value) override;
    double scaleY() const override;
    void scaleY(double value) override;
    double customTime() const override { return 0; }
    void customTime(double) override {}

    // Gives up one use of the texture shown; the last use releases it.
    void _disposeTexture() override;
    // After every drawing request with a text, also when nothing changed.
    platform::Signal<>& _signalRedrawFont();
    // Gives up the texture and leaves the scene; later drawings raise. A
    // second call does nothing. The game never disposes a field.
    void dispose();

    // Where the laid-out text stands in the field's own frame (bitmap pixels,
    // before the node's scale), margin excluded: what a reader sees of it.
    const platform::Rect& _textRect() const { return m_textRect; }
    // The content key of the texture shown; empty when none.
    const std::string& textureName() const { return m_textureName; }
    // The drawing size of the last drawing, bitmap pixels.
    std::int32_t size() const { return m_size; }
    const FilterList& filters() const { return m_filters; }
    double textScale() const { return m_textScale; }

    // 0xRRGGBB of the next drawing; setting it draws nothing.
    std::uint32_t _colorValue;
    // Bitmap pixels: the box that vertical centring centres in.
    std::int32_t height = 0;
    // Give up the old texture before drawing a new key (for texts that change often).
    bool _disposeWhenSetText = false;
    // Release the CPU copy of a texture this field made once it is on the GPU.
    bool _disposeBitmapDataWhenLoadedOnGpu = false;
    // Draw with the device's fonts (names of languages in their own script).
    bool _allwaysUseSystemFonts = false;

private:
    void o_draw(const std::string& source);
    void o_forget();
    void o_shift();
    void o_signalRedraw();
    std::string o_key(const std::string& fontUsed) const;
    std::int32_t o_designPixels(std::int32_t bitmapPixels) const;

    MTextFieldManager* m_manager;
    platform::Rect m_textRect;
    std::string m_managerId;
    std::string m_fontName;
    FilterList m_filters;
    double m_textScale;
    std::int32_t m_originalSize;
    std::int32_t m_size;
    std::uint32_t m_formatColor;
    std::string m_align = "left";
    std::int32_t m_leading = 0;

    std::optional<std::string> m_source;  // as given, so a redraw scales markup sizes once
    std::optional<std::string> m_text;
    std::string m_textureName;

    std::int32_t m_width = 0;        // bitmap pixels
    std::int32_t m_fieldWidth = 0;   // the laid-out picture's, bitmap pixels
    std::int32_t m_fieldHeight = 0;
    bool m_fieldAutoSize = true;
    bool m_widthSet = false;
    bool m_widthFollowsText = false;
    bool m_heightSet = false;
    bool m_verticalCentre = false;
    std::int32_t m_y = 0;
    std::int32_t m_shiftHeightY = 0;
    bool m_disposed = false;
    std::unique_ptr<platform::Signal<>> m_signalRedrawFont;
};

}  // namespace morvi::fonts
