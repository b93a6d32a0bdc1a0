#pragma once
// The taps-left read-out: a heart and a number standing left of and above
// its origin, so that placed at the screen's right edge it shows inside the
// screen. Each new value makes the heart flash and swell; "0" is red.

#include <cstdint>
#include <functional>
#include <string>

#include "fonts/MTextField.h"
#include "gstage/GSpriteElementary.h"

namespace morvi::ingame {

class LifeComponent {
public:
    // The clock decides when a highlight ends (milliseconds).
    explicit LifeComponent(std::function<std::int64_t()> timer);
    ~LifeComponent();
    LifeComponent(const LifeComponent&) = delete;
    LifeComponent& operator=(const LifeComponent&) = delete;

    void _value(const std::string& text);
    void _update();
    void _showHighlight(std::int64_t milliseconds);
    gstage::GSpriteElementary* _getGraphics() const { return m_root; }

    gstage::GSpriteElementary* _getHeart() const { return m_heart; }
    fonts::MTextField* _getText() const { return m_text; }
    double _getPulse() const { return m_offset; }
    bool _isHighlighted() const { return m_highlight; }

private:
    void o_setRootColor(double value);

    std::function<std::int64_t()> m_timer;
    gstage::GSpriteElementary* m_root;
    gstage::GSpriteElementary* m_heart;
    fonts::MTextField* m_text;
    double m_offset = 0;
    bool m_highlight = false;
    std::int64_t m_highlightEnd = 0;
    double m_highlightPhase = 0;
};

}  // namespace morvi::ingame
