#pragma once
// The platform's one-line text input: a node drawn above the scene that takes
// the focus on a tap and loses it on a tap anywhere else, hears typed text
// and the editing keys from the stage while it has it, and shows its text
// with a blinking caret. The editing rules are TextInputModel's; typed text
// is drawn as it stands, never as markup.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/Node.h"
#include "platform/render/TextureRegistry.h"
#include "platform/runtime/InteractiveObject.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/Signal.h"
#include "platform/text/TextInputModel.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TtfTextEngine.h"

namespace morvi::platform {

class NativeTextInput : public Node, public InteractiveObject {
public:
    // What the field stands on; all must outlive it.
    struct Services {
        Runtime& runtime;
        TtfTextEngine& text;
        TextureRegistry& textures;
    };
    struct Format {
        std::string font;  // empty: the device font
        double size = 12;
        std::uint32_t color = 0x000000;
        bool bold = false;
        TextAlign align = TextAlign::Left;
    };

    // Half a blink: the caret is shown, then hidden, this long each.
    static constexpr std::int64_t CARET_BLINK_MS = 500;
    // Room between the box's sides and the text, in node units.
    static constexpr double GUTTER = 2;

    // The box is width x height node units; the text is drawn at
    // resolution bitmap pixels a unit, so that it stays sharp when scaled up.
    NativeTextInput(const Services& services, const Format& format, double width, double height,
                    std::int32_t maxChars = TextInputModel::NO_LIMIT, double resolution = 1);
    ~NativeTextInput() override;

    // As a tap in or a tap elsewhere would.
    void setFocus(bool focused);
    bool focused() const { return m_model.focused(); }

    void setDefaultValue(const std::string& text);
    const std::string& defaultValue() const { return m_model.defaultValue(); }
    std::string text() const { return m_model.text(); }
    // Only when it differs.
    void setText(const std::string& text);
    void setMaxChars(std::int32_t maxChars) { m_model.setMaxChars(maxChars); }
    std::int32_t maxChars() const { return m_model.maxChars(); }
    void setRestrict(const std::string& restrict) { m_model.setRestrict(restrict); }
    void setBoxWidth(double width);
    double boxWidth() const { return m_width; }
    double boxHeight() const { return m_height; }

    // The caret as drawn now: shown, and its left edge in node units.
    bool caretShown() const;
    double caretX() const;
    // The text as drawn now; the texture id changes with every drawing.
    const std::string& textureId() const { return m_textureId; }
    const Node& textNode() const { return m_textNode; }

    // The text after every edit by typing.
    Signal<const std::string&> changed;
    Signal<> focusIn;
    Signal<> focusOut;

private:
    void o_onText(const StageEvent& event);
    void o_onKey(const StageEvent& event);
    void o_onStageDown();
    void o_onFrame();
    // The stage gave the focus to something else since.
    bool o_lostFocus();
    void o_redraw();
    void o_placeCaret();
    static void o_pinTopLeft(Texture& texture);
    void o_restartBlink() { m_blinkStart = m_runtime.getTimer(); }

    Runtime& m_runtime;
    TtfTextEngine& m_engine;
    TextureRegistry& m_textures;
    Format m_format;
    double m_width;
    double m_height;
    double m_resolution;
    TextInputModel m_model;

    Node m_textNode;
    Node m_caret;
    std::string m_idBase;
    std::string m_textureId;
    std::uint64_t m_drawings = 0;
    double m_textX = 0;    // where the text starts, node units, after scrolling
    double m_caretX = 0;
    double m_scroll = 0;   // how far a long text is pushed left to keep the caret in the box
    std::int64_t m_blinkStart = 0;
    bool m_tappedSelf = false;

    Connection m_textSlot, m_keySlot, m_downSlot, m_frameSlot;
};

}  // namespace morvi::platform
