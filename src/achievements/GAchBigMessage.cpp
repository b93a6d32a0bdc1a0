/*
 * Keeps one centred text field whose wording and colour are set on demand and whose tint and
 * opacity swing with each update.
 */
#include "achievements/GAchBigMessage.h"

#include <cmath>

#include "fonts/GFont.h"
#include "localisation/Localization.h"

namespace morvi::achievements {

GAchBigMessage::GAchBigMessage() : m_text(fonts::GFont::_getFontMorviSolid(30)) {
    m_text->_width(720);
    m_text->_height(80);
    m_text->_alignC();
    m_text->_alignVC();
    m_text->x(0);
    m_text->y(2);
}

void GAchBigMessage::_setMessage(const std::string& key, std::uint32_t color, std::vector<std::string> arguments) {
    if (arguments.empty()) localisation::Localization::_mapAndUpdateBasic(m_text, key);
    else localisation::Localization::_mapAndUpdateAdvancedSubstitue(m_text, key, std::move(arguments));
    m_text->_colorRedraw(color);
}

void GAchBigMessage::_update() {
    m_phase += 0.07;
    // The modulus keeps the sine from going negative, so k runs from 0 to 0.4 and back in about 45
    // updates; at the peak red is 1.4, blue 0.6 and alpha 0.36.
    const double k = std::sin(std::fmod(m_phase, 3.14)) * 0.4;
    m_text->red(1 + k);
    m_text->green(1);
    m_text->blue(1 - k);
    m_text->alpha(1 - 1.6 * k);
}

}  // namespace morvi::achievements
