/*
 * Builds a dialog backdrop from pooled sprites: a black sheet below and a tinted glow above it,
 * both under one GUI root. The sheet is sized once, while the glow can be resized, recoloured or
 * hidden later. The owner must keep the object as long as the root is on display, since the
 * destructor gives all three sprites back.
 */
#include "gui/BgPopUp.h"

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "foundation/ScreenMetrics.h"
#include "gui/StaticManager.h"

namespace morvi::gui {

BgPopUp::BgPopUp(std::int32_t layer)
    : m_root(StaticManager::_getSpriteGUI(layer)),
      m_black(StaticManager::_getSpriteTextured(config::BitmapkontextNames::blackBgbig)),
      m_glow(StaticManager::_getSpriteTextured(config::BitmapkontextNames::glowIn)) {
    m_root->mouseChildren(true);
    m_black->_setPivotOnTextureByPercent(0, 0);
    m_black->mouseEnabled(true);
    m_black->_width(foundation::ScreenMetrics::_stageDesignWidth());
    // Over the banner strip below the stage too, so no bright band stays.
    m_black->_height(foundation::ScreenMetrics::_windowDesignHeight());
    m_root->addChild(*m_black);
    m_glow->_setColor(0x75A6FF);
    m_glow->_setPivotOnTextureByPercent(0, 0);
    m_root->addChild(*m_glow);
    _ligthSize(1);
}

BgPopUp::~BgPopUp() {
    // The children are detached first, so that no sprite goes back to the pool still hanging under
    // this root.
    m_root->removeChildren();
    StaticManager::_setSprite(m_black);
    StaticManager::_setSprite(m_glow);
    StaticManager::_setSpriteGUI(m_root);
}

void BgPopUp::_ligthSize(double lightSize) {
    const double w = foundation::ScreenMetrics::_stageDesignWidth();
    const double h = foundation::ScreenMetrics::_stageDesignHeight();
    m_glow->_width(w * lightSize);
    m_glow->_height(h * lightSize);
    // Half the leftover space goes on each side. On a stage 1000 wide, a lightSize of 0.5 gives
    // width 500 at x 250, and 1.5 gives width 1500 at x -250, running past both edges.
    m_glow->x((w - w * lightSize) / 2);
    m_glow->y((h - h * lightSize) / 2);
}

void BgPopUp::_ligthEnabled(bool b) { m_glow->visible(b); }

void BgPopUp::_ligthColor(std::uint32_t color) { m_glow->_setColor(color); }

}  // namespace morvi::gui
