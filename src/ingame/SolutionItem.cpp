/*
 * Places a step number in its corner, oversized and overbright, then lets a hook on the text's
 * drawing ease scale and colour back to 1. Showing or refreshing just sets new starting values for
 * that easing.
 */
#include "ingame/SolutionItem.h"

#include <algorithm>
#include <string>

#include "fonts/GFont.h"

namespace morvi::ingame {

namespace {

void multiply(platform::Node& node, double value) {
    node.red(value);
    node.green(value);
    node.blue(value);
}

}  // namespace

SolutionItem::SolutionItem() : m_text(fonts::GFont::_getFontMorviYellow(30)) {
    _layerIndex(5);
    addChild(*m_text);
    m_text->drawHook([this] { o_settle(); });
}

SolutionItem::~SolutionItem() {
    // The hook captures this, so it is cleared before the item goes.
    m_text->drawHook(nullptr);
    removeChildren();
}

void SolutionItem::_show(std::int32_t position, std::int32_t positionOnGrid) {
    _position = position;
    m_corner = std::clamp(positionOnGrid, 1, 4);
    m_text->_fontSize(m_corner <= 2 ? 30 : 25);
    m_text->_setText(std::to_string(position));
    const bool right = m_corner == 2 || m_corner == 4;
    const bool bottom = m_corner >= 3;
    // Right corners subtract the text's width, set just above: a width of 20 gives x = 18.
    m_text->x(right ? 38 - m_text->_width() : -37);
    m_text->y(bottom ? 38 - m_text->_height() : -37);
    m_text->scaleX(8.5);
    m_text->scaleY(8.5);
    multiply(*m_text, 7);
}

void SolutionItem::_refreshView() {
    m_text->scaleX(7);
    m_text->scaleY(7);
    multiply(*m_text, 3);
}

void SolutionItem::o_settle() {
    // Each draw closes a sixth of the gap: 8.5 becomes 7.25.
    const double scale = m_text->scaleX() + (1 - m_text->scaleX()) / 6;
    m_text->scaleX(scale);
    m_text->scaleY(scale);
    multiply(*m_text, m_text->red() + (1 - m_text->red()) / 10);
}

}  // namespace morvi::ingame
