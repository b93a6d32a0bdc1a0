/*
 * Moves a hand sprite along a straight line by recomputing its position from a frame counter on
 * each update. A start call fixes the end points and the number of frames, and the updates then
 * replay that run until the next start.
 */
#include "ingame/TutorialHandMove.h"

#include <cmath>

#include "config/BitmapkontextNames.h"
#include "gui/LayerConfig.h"
#include "gui/StaticManager.h"
#include "ingame/HudTexture.h"

namespace morvi::ingame {

TutorialHandMove::TutorialHandMove(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage)
    : PopUpAbstract(guiManager, globalStage),
      m_hand(gui::StaticManager::_getSprite(HudTexture::_get(config::BitmapkontextNames::handTutorial))) {
    m_container->_setLayerId(gui::LayerConfig::LEVEL_COMPLETED);
    m_container->addChild(*m_hand);
}

TutorialHandMove::~TutorialHandMove() {
    _activate(false);
    m_container->removeChildren();
    gui::StaticManager::_setSprite(m_hand);
}

void TutorialHandMove::_start(std::int32_t startX, std::int32_t startY, std::int32_t endX, std::int32_t endY) {
    m_startX = startX;
    m_startY = startY;
    m_endX = endX;
    m_endY = endY;
    // Six units of distance per frame on average: from (0, 0) to (300, 400) is 500, which gives 83
    // frames. Distances under 6 truncate to 0.
    m_length = static_cast<std::int32_t>(std::hypot(endX - startX, endY - startY) / 6);
    m_counter = 0;
    m_hand->x(startX);
    m_hand->y(startY);
}

void TutorialHandMove::o_update() {
    PopUpAbstract::o_update();
    // A run shorter than one frame keeps the hand on the start point.
    const double t = m_length > 0 ? static_cast<double>(m_counter) / m_length : 0;
    // 1.57 is about a quarter turn, so k rises from 0 to about 1 and slows near the end: halfway
    // through the frames it is already about 0.71.
    const double k = std::sin(1.57 * t);
    m_hand->x(m_startX + k * (m_endX - m_startX));
    m_hand->y(m_startY + k * (m_endY - m_startY));
    if (m_counter > m_length) m_counter = 0;
    ++m_counter;
}

}  // namespace morvi::ingame
