/*
 * A single-line text field made of two child nodes, a drawn text texture and a one-pixel caret
 * stretched to the line height. Stage listeners pass text and keys to the model while the field
 * holds the focus; edits come back through the model's change signal, which redraws and then tells
 * the field's own listeners. The model and the stage each keep a view of the focus, so handlers
 * compare the two before acting. Redrawing lays out the text, picks the scroll that keeps the
 * caret in the box, and replaces the texture.
 */
#include "platform/text/NativeTextInput.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Picture.h"
#include "platform/text/TextBitmap.h"

namespace morvi::platform {

namespace {

std::uint64_t g_fieldCount = 0;  // unique texture ids per registry and run

// White, so that the tint alone decides the caret's colour.
Picture whitePixel() {
    Picture p(1, 1);
    std::fill(p.rgba.begin(), p.rgba.end(), std::uint8_t{255});
    return p;
}

}  // namespace

NativeTextInput::NativeTextInput(const Services& services, const Format& format, double width, double height,
                                 std::int32_t maxChars, double resolution)
    : Node("nativeTextInput"),
      m_runtime(services.runtime),
      m_engine(services.text),
      m_textures(services.textures),
      m_format(format),
      m_width(std::max(0.0, width)),
      m_height(std::max(0.0, height)),
      m_resolution(std::isfinite(resolution) && resolution > 0 ? resolution : 1),
      m_model({}, maxChars),
      m_idBase("nativeTextInput" + std::to_string(++g_fieldCount)) {
    hitArea(Rect{0, 0, m_width, m_height});
    mouseEnabled(true);
    mouseChildren(false);
    // Text is drawn enlarged by the resolution and shrunk back here: at resolution 2 a box 100
    // wide gets a bitmap of 200 shown at half scale.
    m_textNode.scaleX(1 / m_resolution);
    m_textNode.scaleY(1 / m_resolution);
    addChild(m_textNode);
    auto caret = m_textures.createTexture(m_idBase + "Caret", whitePixel());
    o_pinTopLeft(*caret);
    m_caret.texture(caret);
    m_caret.tint(m_format.color);
    m_caret.visible(false);
    addChild(m_caret);

    Stage& stage = m_runtime.stage();
    m_textSlot = stage.events(StageEvent::TEXT_INPUT).connect([this](const StageEvent& e) { o_onText(e); });
    m_keySlot = stage.events(StageEvent::KEY_DOWN).connect([this](const StageEvent& e) { o_onKey(e); });
    m_downSlot = stage.events(StageEvent::MOUSE_DOWN).connect([this](const StageEvent&) { o_onStageDown(); });
    m_frameSlot = stage.enterFrame().connect([this] { o_onFrame(); });
    // The node hears its press before the stage-wide listeners do.
    mouseDown().add([this](const NodeMouseEvent&) {
        // Tells the stage-wide listener, which hears the same press next, not to drop the focus
        // again.
        m_tappedSelf = true;
        setFocus(true);
    });
    m_model.changed.add([this](const std::string& text) {
        o_restartBlink();
        o_redraw();
        changed.dispatch(text);
    });
    o_redraw();
}

NativeTextInput::~NativeTextInput() {
    Stage& stage = m_runtime.stage();
    // With the focus on another node, that node's text input must stay on, so the stage is left
    // alone.
    if (focused() && (stage.focus() == this || stage.focus() == nullptr)) {
        stage.focus(nullptr);
        m_runtime.setTextInputActive(false);
    }
    // The child nodes are members of this object, so they are detached before they are destroyed.
    removeChildren();
    if (Node* p = parent()) p->removeChild(*this);
    m_textures.dispose(m_textureId);
    m_textures.dispose(m_idBase + "Caret");
}

void NativeTextInput::setFocus(bool focused) {
    Stage& stage = m_runtime.stage();
    // The stage gave the focus away since the last look: let go first, so that a tap in takes it back.
    if (focused && this->focused() && stage.focus() != this) o_lostFocus();
    if (focused == this->focused()) return;
    if (focused) {
        m_model.focusIn();
        stage.focus(this);
        m_runtime.setTextInputActive(true);
        o_restartBlink();
    } else {
        m_model.focusOut();
        // Another field that took the focus keeps text input on.
        if (stage.focus() == this || stage.focus() == nullptr) {
            stage.focus(nullptr);
            m_runtime.setTextInputActive(false);
        }
        m_scroll = 0;
    }
    o_redraw();
    // Sent last, so listeners find the model, stage and drawing already in their new state.
    if (focused) focusIn.dispatch();
    else focusOut.dispatch();
}

void NativeTextInput::setDefaultValue(const std::string& text) {
    m_model.setDefaultValue(text);
    o_redraw();
}

void NativeTextInput::setText(const std::string& text) {
    m_model.setText(text);
    o_redraw();
}

void NativeTextInput::setBoxWidth(double width) {
    m_width = std::max(0.0, width);
    hitArea(Rect{0, 0, m_width, m_height});
    o_redraw();
}

bool NativeTextInput::caretShown() const { return m_caret.visible(); }

double NativeTextInput::caretX() const { return m_caretX; }

// True means the field does not hold the focus and the caller should ignore the event. If the
// stage has moved the focus elsewhere, the field first gives up its own side.
bool NativeTextInput::o_lostFocus() {
    if (!focused()) return true;
    if (m_runtime.stage().focus() == this) return false;
    setFocus(false);
    return true;
}

void NativeTextInput::o_onText(const StageEvent& event) {
    if (o_lostFocus()) return;
    m_model.insert(event.text);
}

void NativeTextInput::o_onKey(const StageEvent& event) {
    if (o_lostFocus()) return;
    // Kept to notice a key that moves nothing, such as Left at the start, which then needs no
    // redraw.
    const std::size_t caret = m_model.caret();
    switch (event.keyCode) {
        // Edits return at once, since the model's change signal does the redraw.
        case StageEvent::KEY_BACKSPACE: m_model.backspace(); return;
        case StageEvent::KEY_DELETE: m_model.deleteForward(); return;
        case StageEvent::KEY_LEFT: m_model.caretLeft(); break;
        case StageEvent::KEY_RIGHT: m_model.caretRight(); break;
        case StageEvent::KEY_HOME: m_model.caretHome(); break;
        case StageEvent::KEY_END: m_model.caretEnd(); break;
        // Return ends the entry, as the device keyboard's done key does.
        case StageEvent::KEY_ENTER: setFocus(false); return;
        default: return;
    }
    if (m_model.caret() == caret) return;
    o_restartBlink();
    o_redraw();
}

void NativeTextInput::o_onStageDown() {
    // The mark serves one press only; a press that did not land on this field ends the entry.
    const bool self = m_tappedSelf;
    m_tappedSelf = false;
    if (!self) setFocus(false);
}

void NativeTextInput::o_onFrame() {
    // Catches a focus taken away without any text, key or press reaching this field.
    if (focused()) o_lostFocus();
    o_placeCaret();
}

void NativeTextInput::o_redraw() {
    const TextStyle style{m_format.font, TextStyle::clampSize(m_format.size * m_resolution), m_format.color,
                          m_format.bold};
    const std::string shown = m_model.text();
    const TextLayout layout = m_engine.layoutPlain(shown, style, TextLayoutOptions{});
    // An empty field still has a line, for the caret's height.
    const TextLayout metrics = shown.empty() ? m_engine.layoutPlain(" ", style, TextLayoutOptions{}) : layout;
    const double lineHeight = metrics.lines.empty() ? m_format.size : metrics.lines.front().height() / m_resolution;
    const double textWidth = layout.width / m_resolution;
    // The caret's offset is the width of the text before it, laid out on its own in the same
    // style.
    const double prefix = m_model.caret() == 0
                              ? 0
                              : m_engine.layoutPlain(m_model.textBeforeCaret(), style, TextLayoutOptions{}).width /
                                    m_resolution;

    const double room = std::max(0.0, m_width - 2 * GUTTER);
    if (textWidth <= room) {
        m_scroll = 0;
        switch (m_format.align) {
            case TextAlign::Center: m_textX = (m_width - textWidth) / 2; break;
            case TextAlign::Right: m_textX = m_width - GUTTER - textWidth; break;
            default: m_textX = GUTTER; break;
        }
    } else {
        // Too long for the box: scroll just enough to keep the caret inside.
        if (prefix - m_scroll > room) m_scroll = prefix - room;
        if (prefix - m_scroll < 0) m_scroll = prefix;
        // After a deletion the old scroll may be too large; the limit keeps the text's end from
        // leaving a gap at the right.
        m_scroll = std::clamp(m_scroll, 0.0, textWidth - room);
        m_textX = GUTTER - m_scroll;
    }
    m_caretX = std::clamp(m_textX + prefix, 0.0, std::max(0.0, m_width - 1));
    const double textY = std::round((m_height - lineHeight) / 2);

    TextBitmap bitmap(std::ceil(m_width * m_resolution), std::ceil(m_height * m_resolution));
    if (!shown.empty())
        m_engine.draw(layout, bitmap, std::round(m_textX * m_resolution), std::round(textY * m_resolution));
    // The node lets go of the old texture before it is disposed, and each drawing gets a fresh id
    // from the counter.
    m_textNode.texture(nullptr);
    if (!m_textureId.empty()) m_textures.dispose(m_textureId);
    m_textureId.clear();
    if (!bitmap.empty()) {
        m_textureId = m_idBase + "Text" + std::to_string(++m_drawings);
        auto texture = m_textures.createTexture(m_textureId, bitmap.toPicture());
        o_pinTopLeft(*texture);
        m_textNode.texture(texture);
    }

    m_caret.x(std::round(m_caretX));
    m_caret.y(textY);
    m_caret.scaleX(1);
    m_caret.scaleY(std::round(lineHeight));
    o_placeCaret();
}

void NativeTextInput::o_pinTopLeft(Texture& texture) {
    // Exactly, also for odd sizes, which a registration point cuts to whole pixels.
    texture.pivot(-texture.displayWidth() / 2.0 / texture.scaleFactor(),
                  -texture.displayHeight() / 2.0 / texture.scaleFactor());
}

void NativeTextInput::o_placeCaret() {
    // Whole blink periods since the start are counted: the caret shows in periods 0, 2, 4 and
    // hides in 1, 3, 5.
    const bool on = focused() && ((m_runtime.getTimer() - m_blinkStart) / CARET_BLINK_MS) % 2 == 0;
    m_caret.visible(on);
}

}  // namespace morvi::platform
