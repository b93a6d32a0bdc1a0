/*
 * Builds the sweep from three sprites borrowed from StaticManager: a root that clips to the square
 * and two faint pieces inside it. The constructor sizes the pieces before it calls _setProgress,
 * which divides the turning piece's clip by the scale it finds there. A tween reaches the same
 * method through customTime, and the destructor hands the sprites back.
 */
#include "ingame/ItemLoading.h"

#include <numbers>

#include "config/BitmapkontextNames.h"
#include "gstage/GStageHelper.h"
#include "gui/StaticManager.h"
#include "ingame/HudTexture.h"

namespace morvi::ingame {

using config::BitmapkontextNames;
using gui::StaticManager;

ItemLoading::ItemLoading(std::int32_t width)
    : m_width(width),
      m_root(StaticManager::_getSprite()),
      m_fixed(StaticManager::_getSprite()),
      m_turning(StaticManager::_getSprite()) {
    const double w = m_width;
    // At width 70 the turning piece's corners lie about 49.5 from the centre and the edges only
    // 35, so without this clip they would stick out at slanted angles.
    m_root->clipRect(platform::Rect{0, 0, w, w});
    m_fixed->_setPivotOnTextureByPercent(0, 0);
    m_fixed->_setTexture(HudTexture::_get(BitmapkontextNames::tile_white_ffffff_loading_left));
    if (m_fixed->_getGTexture()) gstage::GStageHelper::_setSize(*m_fixed, m_width / 2, m_width);
    m_fixed->alpha(0.25);
    m_turning->_setPivotOnTextureByPercent(0, 0.5);
    m_turning->_setTexture(HudTexture::_get(BitmapkontextNames::tile_white_ffffff_loading_right));
    if (m_turning->_getGTexture()) gstage::GStageHelper::_setSize(*m_turning, m_width, 2 * m_width);
    m_turning->x(m_width / 2);
    m_turning->y(m_width / 2);
    m_turning->alpha(0.25);
    m_root->addChild(*m_fixed);
    m_root->addChild(*m_turning);
    _setProgress(0);
}

ItemLoading::~ItemLoading() {
    // The clips go first, so that no sprite returns to StaticManager still carrying one.
    m_root->clipRect(std::nullopt);
    m_turning->clipRect(std::nullopt);
    StaticManager::_setSprite(m_turning);
    StaticManager::_setSprite(m_fixed);
    StaticManager::_setSprite(m_root);
}

void ItemLoading::_setProgress(double progress) {
    if (progress == 0) progress = 0.001;
    m_turning->rotation(2 * std::numbers::pi * progress);
    // The clip is in the piece's own frame, whose scale stretches the picture:
    // it is given in picture units so that it covers w/2 by w on screen.
    const double sx = m_turning->Node::scaleX() != 0 ? m_turning->Node::scaleX() : 1;
    const double sy = m_turning->Node::scaleY() != 0 ? m_turning->Node::scaleY() : 1;
    const double clipX = progress < 0.5 ? 0 : static_cast<double>(-(m_width / 2));
    m_fixed->visible(progress < 0.5);
    m_turning->clipRect(platform::Rect{clipX / sx, -m_width / 2.0 / sy, m_width / 2.0 / sx, m_width / sy});
}

void ItemLoading::customTime(double value) {
    // The raw value is kept: after 0 the getter answers 0, though the picture is drawn for 0.001.
    m_customTime = value;
    _setProgress(value);
}

}  // namespace morvi::ingame
