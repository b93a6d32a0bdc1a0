/*
 * Builds a still background from a Look: scenery and grid picture go into one pooled container,
 * which is put on the background layer. Fitting and grid placement are borrowed from
 * InGameBackgroundClassic, so changes there move these skins too. Removal gives the container and
 * both sprites back.
 */
#include "graphics/skins/InGameBackgroundCandy.h"

#include "graphics/Textures.h"
#include "graphics/skins/InGameBackgroundClassic.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/LayerManager.h"
#include "gstage/PoolGSpriteGStage.h"
#include "gui/StaticManager.h"

namespace morvi::graphics {

InGameBackgroundCandy::InGameBackgroundCandy(const Look& look) {
    // Without the sprite pool or the layer the three pointers stay null, which _remove checks for.
    if (!_m_sprite || !_m_layer) return;
    m_mainContainer = _m_sprite->_getObject(gstage::LayerDepthConfiguration::BACKGROUND, nullptr);
    m_bg = gui::StaticManager::_getSprite(Textures::_byName(look.scenery));
    if (look.opaque) m_bg->blendMode(platform::BlendMode::None);
    m_bg->_setPivotOnTextureByPercent(0, 0);
    InGameBackgroundClassic::_fitScenery(*m_bg);
    m_bgGird = gui::StaticManager::_getSprite(Textures::_byName(look.grid));
    m_bgGird->_setPivotOnTextureByPercent(0, 0);
    m_bgGird->x(InGameBackgroundClassic::_gridX(look.gridX));
    m_bgGird->y(InGameBackgroundClassic::_gridY());
    m_bgGird->alpha(look.gridAlpha);
    m_mainContainer->addChild(*m_bg);
    m_mainContainer->addChild(*m_bgGird);
    _m_layer->_addChild(*m_mainContainer);
}

void InGameBackgroundCandy::_remove() {
    // A repeated call must not give the same sprites back twice.
    if (removed()) return;
    if (m_mainContainer) {
        _m_layer->_removeChild(*m_mainContainer);
        _m_sprite->_setObject(m_mainContainer);
    }
    m_mainContainer = nullptr;
    // The loop holds the addresses of the members, so it clears the members themselves and not
    // copies.
    for (gstage::GSpriteElementary** sprite : {&m_bg, &m_bgGird}) {
        if (*sprite) gui::StaticManager::_setSprite(*sprite);
        *sprite = nullptr;
    }
    Animation::_remove();
}

}  // namespace morvi::graphics
