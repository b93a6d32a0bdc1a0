/*
 * Adds a timed lock to ButtonMorvi. _setTimer stores an end time and swaps the label for the
 * counter; _update compares that time with m_timer, and o_unlock undoes the lock's changes. The
 * end is noticed only in _update, so a button that is not updated stays locked.
 */
#include "gui/ButtonMorviTimer.h"

#include <string>

#include "fonts/GFont.h"

namespace morvi::gui {

namespace {
constexpr std::int32_t COUNTER_WIDTH = 50;
}  // namespace

ButtonMorviTimer::ButtonMorviTimer(Timer timer, gstage::UserData userData, std::int32_t shapeSize,
                                   std::int32_t fontSize, std::int32_t textShiftX, std::int32_t textShiftY)
    : ButtonMorvi(std::move(userData), shapeSize, fontSize, textShiftX, textShiftY),
      m_timer(std::move(timer)),
      m_counter(fonts::GFont::_getFontMorviSolid(static_cast<std::int32_t>(fontSize * 1.6), fonts::GFont::COLOR_GREEN)) {
    m_counter->_disposeWhenSetText = true;
    m_counter->_width(COUNTER_WIDTH);
    m_counter->_alignC();
    m_counter->x(static_cast<std::int32_t>((_text->_width() - COUNTER_WIDTH) / 2.0));
    m_counter->y(static_cast<std::int32_t>(m_buttonArea->_height / 4.6));
}

ButtonMorviTimer::~ButtonMorviTimer() {
    if (platform::Node* parent = m_counter->parent()) parent->removeChild(*m_counter);
}

void ButtonMorviTimer::_setTimer(double time, bool visibleCounter) {
    if (time <= 0) {
        o_unlock();
        return;
    }
    m_locked = true;
    // An absolute time, so a new call replaces the old end instead of adding to it.
    m_endTime = static_cast<double>(m_timer()) + time;
    m_root->addChild(*m_counter);
    _text->visible(false);
    m_root->mouseChildren(false);
    m_root->visible(visibleCounter);
}

void ButtonMorviTimer::_update() {
    if (!m_locked) return;
    const auto left = static_cast<std::int64_t>(m_endTime - static_cast<double>(m_timer()));
    // Exactly 0 left still counts as locked.
    if (left < 0) {
        o_unlock();
        return;
    }
    // Whole seconds plus one: 2999 left shows 3, and 0 to 999 shows 1, so the counter never shows
    // 0.
    const std::string text = std::to_string(left / 1000 + 1);
    // Sets the text only when the second changes, not on every frame.
    if (m_counter->_getText() != text) m_counter->_setText(text);
}

void ButtonMorviTimer::o_unlock() {
    m_locked = false;
    if (m_counter->parent() == m_root) m_root->removeChild(*m_counter);
    _text->visible(true);
    m_root->mouseChildren(true);
    m_root->visible(true);
}

}  // namespace morvi::gui
