/*
 * Shows a text beside a heart and animates both by frame steps. _value and _showHighlight only set
 * state; _update turns it into colour and scale, so nothing moves unless it is called regularly.
 * The pulse runs by number of updates, the highlight's end by the clock.
 */
#include "ingame/LifeComponent.h"

#include <cmath>

#include "config/BitmapkontextNames.h"
#include "fonts/GFont.h"
#include "gui/StaticManager.h"
#include "ingame/HudTexture.h"

namespace morvi::ingame {

using gui::StaticManager;

LifeComponent::LifeComponent(std::function<std::int64_t()> timer)
    : m_timer(std::move(timer)),
      m_root(StaticManager::_getSprite()),
      m_heart(StaticManager::_getSprite(HudTexture::_get(config::BitmapkontextNames::heart))),
      m_text(fonts::GFont::_getFontMorviSolid(32)) {
    m_heart->x(-65);
    m_heart->y(-40);
    m_text->_width(84);
    m_text->_alignC();
    m_text->x(-104);
    m_text->y(-64);
    m_root->addChild(*m_heart);
    m_root->addChild(*m_text);
}

LifeComponent::~LifeComponent() {
    m_root->removeChildren();
    StaticManager::_setSprite(m_heart);
    StaticManager::_setSprite(m_root);
}

void LifeComponent::_value(const std::string& text) {
    m_text->_setText(text);
    // Alpha is read before the tint and written back after it, so recolouring leaves the text's
    // fade as it was.
    const double alpha = m_text->alpha();
    if (text == "0")
        m_text->tint(0xFF0000);
    else
        m_text->tint(0xFFFFFF);
    m_text->alpha(alpha);
    m_offset = 0.7;
}

void LifeComponent::_update() {
    if (m_offset > 0) {
        // A fresh pulse of 0.7 gives red 2.4, green and blue 1.7 and scale 1.35. Each update takes
        // off an eighteenth, which halves the pulse in about 12 updates.
        m_heart->red(1 + 2 * m_offset);
        m_heart->green(1 + m_offset);
        m_heart->blue(1 + m_offset);
        m_heart->_setScale(1 + m_offset / 2, 1 + m_offset / 2);
        m_offset -= m_offset / 18;
    }
    if (!m_highlight) return;
    // The remainder keeps the sine from going negative, so brightness swings between 1 and 2, once
    // in about 63 updates.
    o_setRootColor(1 + std::sin(std::fmod(m_highlightPhase, 3.14)));
    m_highlightPhase += 0.05;
    if (m_timer() > m_highlightEnd) {
        o_setRootColor(1);
        m_highlight = false;
    }
}

void LifeComponent::_showHighlight(std::int64_t milliseconds) {
    m_highlight = true;
    m_highlightEnd = m_timer() + milliseconds;
}

void LifeComponent::o_setRootColor(double value) {
    m_root->red(value);
    m_root->green(value);
    m_root->blue(value);
}

}  // namespace morvi::ingame
