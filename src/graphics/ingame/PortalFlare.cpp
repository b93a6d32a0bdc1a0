/*
 * One static call sets up the whole effect and keeps no object for it. The finish callback of the
 * tween is what gives the sprite back, so the pool has to outlive the tween.
 */
#include "graphics/ingame/PortalFlare.h"

#include "foundation/GTween.h"
#include "graphics/Textures.h"
#include "graphics/animations/AnimationRandom.h"
#include "gstage/LayerDepthConfiguration.h"

namespace morvi::graphics {

void PortalFlare::_start(gstage::PoolGSpriteGStage& pool, gstage::LayerManager& layers,
                         foundation::GTweenManager& tweens, double x, double y, double base, double spread) {
    const auto rnd = [] { return AnimationRandom::_random(); };
    gstage::GSpriteGstage* flare =
        pool._getObject(gstage::LayerDepthConfiguration::GRAPHICS_EFFECTS, Textures::_byName("pressureWave"));
    flare->blendMode(platform::BlendMode::Add);
    flare->rotation(rnd() * 6);
    // The axes are drawn separately, so the wave is usually a little oval: a draw of 0.5 gives
    // 1.55 × 1.5 = 2.325.
    const double sx = (1.3 + rnd() * 0.5) * 1.5;
    const double sy = (1.3 + rnd() * 0.5) * 1.5;
    flare->_setScale(sx, sy);
    flare->x(x + 5 - rnd() * 10);
    flare->y(y + 5 - rnd() * 10);
    layers._addChild(*flare);
    // The cast drops the fraction: base 10, spread 5 and a draw of 0.5 give 12 frames.
    foundation::GTweenRef tween = tweens._getGTween(flare, static_cast<std::int32_t>(base + rnd() * spread), true);
    tween->_setEaseNone();
    tween->_activatedAlpha(0);
    tween->_activatedScale(sx + 1, sy + 1);
    gstage::PoolGSpriteGStage* owner = &pool;
    tween->_callBackTweenFinishOnce([owner, flare] { owner->_setObject(flare); });
}

}  // namespace morvi::graphics
