/*
 * Lays one half-transparent black sprite over the zoomed stage, inside a GUI container on the
 * foreground layer.
 */
#include "graphics/background/Foreground.h"

#include <algorithm>

#include "config/BitmapkontextNames.h"
#include "foundation/Constants.h"
#include "foundation/ScreenMetrics.h"
#include "graphics/animations/AnimationPicture.h"
#include "gui/LayerConfig.h"
#include "gui/StaticManager.h"

namespace morvi::graphics {

using foundation::Constants;
using foundation::ScreenMetrics;
using gui::StaticManager;

Foreground::Foreground()
    : m_container(StaticManager::_getSpriteGUI(gui::LayerConfig::FOREGROUND, nullptr, 0)),
      m_bg(StaticManager::_getSprite()) {
    // With the pivot in the top-left corner the veil spreads right and down from the container's
    // origin.
    m_bg->_setPivotOnTextureByPercent(0, 0);
    m_bg->_setTexture(AnimationPicture::_texture(config::BitmapkontextNames::glowOut));
    m_bg->_setColor(0x000000);
    m_bg->alpha(0.5);
    const double zoom = ScreenMetrics::_cameraZoom();
    // Stage units become pixels through the zoom: a width of 600 at zoom 1.5 gives 900.
    m_bg->_width(static_cast<std::int32_t>(Constants::_STAGE_WIDTH * zoom));
    // Over the banner strip too, like the scenery beneath it.
    m_bg->_height(static_cast<std::int32_t>(std::max(Constants::_STAGE_HEIGHT_REAL, Constants::_STAGE_HEIGHT) * zoom));
    m_container->addChild(*m_bg);
}

Foreground::~Foreground() {
    // The veil goes back before the container it hangs on.
    StaticManager::_setSprite(m_bg);
    StaticManager::_setSpriteGUI(m_container);
}

}  // namespace morvi::graphics
