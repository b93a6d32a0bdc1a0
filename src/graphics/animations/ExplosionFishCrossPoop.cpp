/*
 * Starts several effects at one centre. The particle puff and three line effects are handed to the
 * animation manager and run apart from this one, while the grin sprite and the burst sheet stay
 * here. Whichever of those two finishes last makes o_endTest remove the effect.
 */
#include "graphics/animations/ExplosionFishCrossPoop.h"

#include "graphics/Textures.h"
#include "graphics/animations/AnimationKeeper.h"
#include "graphics/animations/PoopParticle.h"
#include "graphics/animations/TweenLineParticle.h"
#include "gstage/AnimationManager.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/LayerManager.h"
#include "gstage/PoolGSpriteGStage.h"
#include "gstage/SheetManager.h"

namespace morvi::graphics {

using gstage::LayerDepthConfiguration;

void ExplosionFishCrossPoop::_init() {
    AnimationPosition::_init();
    auto puff = std::make_unique<PoopParticle>(5, 15);
    // The centre is set before the hand-over, as puff must not be used after the move.
    puff->_setPosition(m_startX, m_startY);
    AnimationKeeper::_play(*_m_animationManager, std::move(puff));
    for (int i = 0; i < 3; ++i) {
        auto line = std::make_unique<TweenLineParticle>();
        line->_setPosition(m_startX, m_startY);
        AnimationKeeper::_play(*_m_animationManager, std::move(line));
    }
    m_light = _m_sprite->_getObject(LayerDepthConfiguration::GRAPHICS, Textures::_byName("poopSmail"));
    m_light->_setScale(0.7, 0.7);
    m_light->x(m_startX);
    m_light->y(m_startY);
    const auto& frames = Textures::_frames("boomClassic_000");
    // Without frames m_sheet stays null, and the grin alone decides the end.
    if (!frames.empty()) {
        m_sheet = _m_sheet->_getObject(LayerDepthConfiguration::GRAPHICS, frames, true);
        m_sheet->_repeat(0);
        m_sheet->_getTransform().x(m_startX);
        m_sheet->_getTransform().y(m_startY);
        m_sheet->_setCallBackOnEnd([this] {
            if (!m_sheet) return;
            _m_layer->_removeChild(*m_sheet);
            _m_sheet->_setObject(m_sheet);
            // Cleared before the test, which would otherwise count the sheet as still playing.
            m_sheet = nullptr;
            o_endTest();
        });
        m_sheet->_play();
        _m_layer->_addChild(*m_sheet);
    }
    _m_layer->_addChild(*m_light);
}

void ExplosionFishCrossPoop::o_endTest() {
    if (!m_light && !m_sheet && !removed()) _remove();
}

void ExplosionFishCrossPoop::_update() {
    // Once the grin is gone, the sheet's callback ends the effect.
    if (!m_light) return;
    m_light->alpha(m_light->alpha() - 0.05);
    m_light->_setScale(m_light->scaleX() + 0.03, m_light->scaleY() + 0.03);
    // From alpha 1 the grin lasts about 20 frames and grows from 0.7 to about 1.3.
    if (m_light->alpha() < 0) {
        _m_sprite->_setObject(m_light);
        m_light = nullptr;
        o_endTest();
    }
}

}  // namespace morvi::graphics
