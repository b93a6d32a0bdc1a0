/*
 * Shows a star line as empty or gained, and plays a burst on the gain. _setActivate(true) swaps
 * the star's texture, attaches the effect and flare and loads the counter; _update then runs the
 * burst down and detaches both. The star itself stays lit until _setActivate(false).
 */
#include "ingame/ComboStar.h"

#include "config/BitmapkontextNames.h"
#include "gui/StaticManager.h"
#include "ingame/HudTexture.h"

namespace morvi::ingame {

using config::BitmapkontextNames;
using gui::StaticManager;

namespace {

void multiply(gstage::GSpriteElementary* sprite, double value) {
    sprite->red(value);
    sprite->green(value);
    sprite->blue(value);
}

}  // namespace

ComboStar::ComboStar()
    : m_root(StaticManager::_getSprite()),
      m_line(StaticManager::_getSprite(HudTexture::_get(BitmapkontextNames::comboLineStar))),
      m_star(StaticManager::_getSprite(HudTexture::_get(BitmapkontextNames::comboStarEmpty))),
      m_effect(StaticManager::_getSprite(HudTexture::_get(BitmapkontextNames::comboStar))),
      m_flare(StaticManager::_getSprite(HudTexture::_get(BitmapkontextNames::flare))) {
    m_line->x(0);
    m_line->_setScale(0.75, 1);
    m_star->_setScale(0.7, 0.7);
    m_effect->_setScale(0.8, 0.8);
    m_effect->blendMode(platform::BlendMode::Add);
    m_flare->blendMode(platform::BlendMode::Add);
    m_flare->_setColor(0xFFFF00);
    m_flare->_setOffsetScale(HudTexture::_flareFactor(m_flare->_getGTexture()));
    // The effect and flare are left out here; they join the root just for the burst.
    m_root->addChild(*m_line);
    m_root->addChild(*m_star);
}

ComboStar::~ComboStar() {
    m_root->removeChildren();
    StaticManager::_setSprite(m_flare);
    StaticManager::_setSprite(m_effect);
    StaticManager::_setSprite(m_star);
    StaticManager::_setSprite(m_line);
    StaticManager::_setSprite(m_root);
}

void ComboStar::_setActivate(bool activated) {
    m_activated = activated;
    if (activated) {
        m_star->_setTexture(HudTexture::_get(BitmapkontextNames::comboStar));
        m_root->addChild(*m_effect);
        m_root->addChild(*m_flare);
        m_flare->_setScale(2, 2);
        m_effect->_setScale(0.8, 0.8);
        multiply(m_effect, 2);
        m_effect->alpha(1);
        m_flash = 1;
        m_updatesLeft = GAIN_UPDATES;
        return;
    }
    m_star->_setTexture(HudTexture::_get(BitmapkontextNames::comboStarEmpty));
    // Deactivation can cut a flash short, so the star's brightness is put back to 1.
    multiply(m_star, 1);
    m_root->removeChild(*m_effect);
    m_root->removeChild(*m_flare);
    m_updatesLeft = 0;
    m_flash = 0;
}

void ComboStar::_update() {
    if (!m_activated || m_updatesLeft <= 0) return;
    // Shrinking from 2 by 0.05, the flare is gone after about 40 of the 80 updates.
    if (m_flare->scaleY() >= 0) {
        m_flare->_setScale(m_flare->scaleX() - 0.05, m_flare->scaleY() - 0.05);
        m_flare->rotation(m_flare->rotation() + 0.5);
    }
    m_effect->_setScale(m_effect->scaleX() + 0.05, m_effect->scaleY() + 0.05);
    // Brightness falls from 2 to about 1 in ten updates, while alpha needs twenty to reach 0.
    if (m_effect->red() > 1) multiply(m_effect, m_effect->red() - 0.1);
    m_effect->alpha(m_effect->alpha() - 0.05);
    if (m_flash > 0) m_flash -= 0.05;
    // The star itself starts near double brightness and settles at its normal one over some twenty
    // updates.
    multiply(m_star, 1 + m_flash);
    if (--m_updatesLeft <= 0) {
        m_root->removeChild(*m_effect);
        m_root->removeChild(*m_flare);
    }
}

}  // namespace morvi::ingame
