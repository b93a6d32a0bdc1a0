/*
 * Plays a burst of up to four borrowed pieces, each tracked by a pointer that turns null when the
 * piece goes back to its pool. The flash and bubbles are made only in high quality, the sheet only
 * when it is wanted and has frames. _update fades the sprites while the sheet reports its own end
 * by callback. Both paths meet in o_endTest, which removes the effect once all four pointers are
 * null.
 */
#include "graphics/animations/ExplosionFishCrossClassic.h"

#include "foundation/Constants.h"
#include "graphics/Textures.h"
#include "graphics/animations/AnimationRandom.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/LayerManager.h"
#include "gstage/PoolGSpriteGStage.h"
#include "gstage/SheetManager.h"

namespace morvi::graphics {

using foundation::Constants;
using gstage::LayerDepthConfiguration;

gstage::GSpriteGstage* ExplosionFishCrossClassic::o_bubble(bool mirror) {
    const char* picture = AnimationRandom::_random() > 0.5 ? "morviSet2" : "morviSet1";
    gstage::GSpriteGstage* bubble = _m_sprite->_getObject(LayerDepthConfiguration::GRAPHICS, Textures::_byName(picture));
    bubble->x(m_startX + AnimationRandom::_random() * 8);
    bubble->y(m_startY - AnimationRandom::_random() * 8);
    if (mirror) {
        // A mirrored bubble has a negative scale, which an added growth step would shrink; the
        // bubble made with mirror is therefore one that _update lifts and fades but does not grow.
        if (AnimationRandom::_random() > 0.5) bubble->scaleX(-bubble->scaleX());
        if (AnimationRandom::_random() > 0.5) bubble->scaleY(-bubble->scaleY());
    }
    return bubble;
}

void ExplosionFishCrossClassic::_init() {
    AnimationPosition::_init();
    if (Constants::_HIGH_QUALITY) {
        m_light = _m_sprite->_getObject(LayerDepthConfiguration::GRAPHICS, Textures::_byName("flareWhite"));
        m_light->blendMode(platform::BlendMode::Add);
        m_light->rotation(AnimationRandom::_random() * 6);
        m_light->_setScale(1.5, 1.5);
        m_light->x(m_startX);
        m_light->y(m_startY);
        m_bubles1 = o_bubble(true);
        m_bubles2 = o_bubble(false);
    }
    if (m_withSheet) {
        const auto& frames = Textures::_frames("boomClassic_000");
        if (!frames.empty()) {
            m_sheet = _m_sheet->_getObject(LayerDepthConfiguration::GRAPHICS, frames, true);
            m_sheet->_repeat(0);
            m_sheet->_getTransform().x(m_startX);
            m_sheet->_getTransform().y(m_startY);
            // The callback holds a bare this, so the effect must still exist when the sheet ends.
            m_sheet->_setCallBackOnEnd([this] { o_sheetEnded(); });
            m_sheet->_play();
            _m_layer->_addChild(*m_sheet);
        }
    }
    if (m_bubles1) _m_layer->_addChild(*m_bubles1);
    if (m_bubles2) _m_layer->_addChild(*m_bubles2);
    if (m_light) _m_layer->_addChild(*m_light);
    // Nothing to show (no atlas, no flash): it ends at its first update.
}

// Takes the pointer by reference so that the member itself turns null, which o_endTest relies on.
// The effect may be removed by the time this returns.
void ExplosionFishCrossClassic::o_release(gstage::GSpriteGstage*& picture) {
    _m_sprite->_setObject(picture);
    picture = nullptr;
    o_endTest();
}

void ExplosionFishCrossClassic::o_sheetEnded() {
    // A repeated end report finds no sheet and does nothing.
    if (!m_sheet) return;
    _m_layer->_removeChild(*m_sheet);
    _m_sheet->_setObject(m_sheet);
    m_sheet = nullptr;
    o_endTest();
}

void ExplosionFishCrossClassic::o_endTest() {
    if (!m_light && !m_bubles1 && !m_bubles2 && !m_sheet && !removed()) _remove();
}

void ExplosionFishCrossClassic::_update() {
    // With no sprite to fade, the sheet alone keeps the effect going.
    if (!Constants::_HIGH_QUALITY || (!m_light && !m_bubles1 && !m_bubles2)) {
        o_endTest();
        return;
    }
    if (m_light) {
        // From alpha 1 the flash lasts about 25 frames, the second bubble about 20 and the first
        // about 100.
        m_light->alpha(m_light->alpha() - 0.04);
        m_light->_setScale(m_light->scaleX() + 0.1, m_light->scaleY() + 0.1);
        if (m_light->alpha() < 0) o_release(m_light);
    }
    // Releasing the last piece may have removed the effect, so stop before touching the next one.
    if (removed()) return;
    if (m_bubles2) {
        m_bubles2->alpha(m_bubles2->alpha() - 0.05);
        m_bubles2->_setScale(m_bubles2->scaleX() + 0.025, m_bubles2->scaleY() + 0.025);
        m_bubles2->y(m_bubles2->y() - 1);
        if (m_bubles2->alpha() < 0) o_release(m_bubles2);
    }
    if (removed()) return;
    if (m_bubles1) {
        m_bubles1->alpha(m_bubles1->alpha() - 0.01);
        m_bubles1->y(m_bubles1->y() - 1.5);
        if (m_bubles1->alpha() < 0) o_release(m_bubles1);
    }
}

}  // namespace morvi::graphics
