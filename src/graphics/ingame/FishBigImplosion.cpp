/*
 * Hangs a BigFishImplosionModel under the picture node, so that scale and alpha set on the picture
 * act on the whole fish. _initSettings builds the model and needs the record and the picture taken
 * in _init; _update waits out the delay, then grows the fish in.
 */
#include "graphics/ingame/FishBigImplosion.h"

#include <algorithm>

namespace morvi::graphics {

void FishBigImplosion::_initSettings() {
    if (!m_settings || !m_fishTexture) return;
    if (m_fishBigImplosionModel) {
        m_fishBigImplosionModel->_dispose();
        m_fishBigImplosionModel.reset();
    }
    m_fishBigImplosionModel = std::make_unique<BigFishImplosionModel>(0, 0, 0, m_settings->_strong);
    m_fishTexture->addChild(*m_fishBigImplosionModel->_getGraphics());
    m_fishTexture->_setScale(0.3, 0.3);
    m_fishTexture->alpha(0);
    m_startDelay = m_settings->_strong == 0 ? 0 : 15;
    // Strong 3 counts as 7 and gives 0.78, 9 gives 1 and 18 gives 2.
    m_size = std::max(m_settings->_strong, 7) / 9.0;
    if (m_button) m_button->_setRectangleSize(BIG_TAP_SIZE, BIG_TAP_SIZE);
}

void FishBigImplosion::_update() {
    if (m_startDelay > 0) {
        --m_startDelay;
        // The wait also holds back the base update, and with it the ice.
        return;
    }
    if (m_fishBigImplosionModel) m_fishBigImplosionModel->_update();
    if (m_fishTexture) {
        m_fishTexture->alpha(m_fishTexture->alpha() + (1 - m_fishTexture->alpha()) / 15);
        const double s = m_fishTexture->scaleX() + (m_size - m_fishTexture->scaleX()) / 20;
        m_fishTexture->_setScale(s, s);
    }
    AbstractFishBasic::_update();
}

void FishBigImplosion::_remove() {
    if (!m_graphics) return;
    if (m_fishBigImplosionModel) {
        // The model is detached before the base returns the picture, so the pooled node does not
        // keep it as a child.
        if (m_fishTexture && m_fishBigImplosionModel->_getGraphics())
            m_fishTexture->removeChild(*m_fishBigImplosionModel->_getGraphics());
        m_fishBigImplosionModel->_dispose();
        m_fishBigImplosionModel.reset();
    }
    AbstractFishBasic::_remove();
}

}  // namespace morvi::graphics
