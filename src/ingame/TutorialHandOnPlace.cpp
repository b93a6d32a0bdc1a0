/*
 * Places a hand and a caption at fixed offsets from a point, then swings the hand along its
 * pointing direction while the caption's scale follows the same wave. The position call stores the
 * point and direction that later updates build on, so a move takes effect without restarting the
 * pulse.
 */
#include "ingame/TutorialHandOnPlace.h"

#include <cmath>

#include "config/BitmapkontextNames.h"
#include "fonts/GFont.h"
#include "gui/LayerConfig.h"
#include "gui/StaticManager.h"
#include "ingame/HudTexture.h"
#include "localisation/Localization.h"

namespace morvi::ingame {

TutorialHandOnPlace::TutorialHandOnPlace(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage)
    : PopUpAbstract(guiManager, globalStage),
      m_hand(gui::StaticManager::_getSprite(HudTexture::_get(config::BitmapkontextNames::handTutorial))),
      m_text(fonts::GFont::_getFontMorviSolid(36, fonts::GFont::COLOR_GREEN)) {
    m_container->_setLayerId(gui::LayerConfig::LEVEL_COMPLETED);
    m_container->addChild(*m_hand);
    m_container->addChild(*m_text);
}

TutorialHandOnPlace::~TutorialHandOnPlace() {
    _activate(false);
    m_container->removeChildren();
    gui::StaticManager::_setSprite(m_hand);
}

void TutorialHandOnPlace::_setPosition(double x, double y, double angle, bool showText) {
    m_x = x;
    m_y = y;
    // Unit vector for the angle in radians: 0 gives (0, -1), and -2.25 gives about (-0.78, 0.63).
    m_directionX = std::sin(angle);
    m_directionY = -std::cos(angle);
    localisation::Localization::_mapAndUpdateBasic(m_text, "#TUTORIAL_TAP");
    m_hand->x(x + 45);
    m_hand->y(y - 45);
    m_hand->rotation(angle);
    m_text->x(x + 65);
    m_text->y(y - 80);
    m_text->visible(showText);
}

void TutorialHandOnPlace::o_update() {
    PopUpAbstract::o_update();
    m_phase += 0.04;
    // The wrap at 3.14 keeps the sine from going negative, so the hand moves out up to 20 units
    // and back, about 79 updates per pulse.
    const double s = std::sin(std::fmod(m_phase, 3.14));
    m_hand->x(m_x + 45 + 20 * s * m_directionX);
    m_hand->y(m_y - 45 + 20 * s * m_directionY);
    m_text->scaleX(0.8 + 0.1 * s);
    m_text->scaleY(0.8 + 0.1 * s);
}

}  // namespace morvi::ingame
