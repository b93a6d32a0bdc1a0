/*
 * Assembles the panel once and afterwards only turns, hides or shifts its parts. The circle and
 * the root are borrowed from StaticManager and handed back on destruction, while the background is
 * owned here. The owner has to call _update itself for the circle to move.
 */
#include "gui/LoadingStatus.h"

#include "config/BitmapkontextNames.h"
#include "fonts/GFont.h"
#include "gui/StaticManager.h"

namespace morvi::gui {

LoadingStatus::LoadingStatus(std::int32_t width, std::int32_t height, double alphaBacground)
    : m_loadingCircle(StaticManager::_getSpriteTextured(config::BitmapkontextNames::loadingCircle)),
      m_root(StaticManager::_getSprite()),
      m_background(std::make_unique<ShapeClassic>(width, height, 0x000000)),
      m_message(fonts::GFont::_getFontMorviSolid(24)) {
    m_root->mouseChildren(true);
    gstage::GSpriteElementary* bg = m_background->_getGraphics();
    bg->alpha(alphaBacground);
    bg->mouseEnabled(true);
    m_message->_alignC();
    m_message->_width(width);
    m_message->_disposeWhenSetText = true;
    m_message->x(0);
    // Both heights are measured from the middle: at height 400 the message sits at 190 and the
    // circle at 150.
    m_message->y(height / 2 - 10);
    m_loadingCircle->x(width / 2);
    m_loadingCircle->y(height / 2 - 50);
    m_loadingCircle->_setScale(0.7, 0.7);
    // The background goes in first so that the message and the circle are drawn over it.
    m_root->addChild(*bg);
    m_root->addChild(*m_message);
    m_root->addChild(*m_loadingCircle);
}

LoadingStatus::~LoadingStatus() {
    // The root is emptied first, so it goes back without children and the background is not
    // destroyed while still attached.
    m_root->removeChildren();
    m_background.reset();
    StaticManager::_setSprite(m_loadingCircle);
    StaticManager::_setSprite(m_root);
}

// A fixed step per call, so the turning speed follows the frame rate.
void LoadingStatus::_update() { m_loadingCircle->rotation(m_loadingCircle->rotation() + 0.3); }

void LoadingStatus::_circleLoadingVisible(bool visible) { m_loadingCircle->visible(visible); }

void LoadingStatus::_shiftYLoadingAndMessage(double shiftY) {
    m_message->y(m_message->y() + shiftY);
    m_loadingCircle->y(m_loadingCircle->y() + shiftY);
}

}  // namespace morvi::gui
