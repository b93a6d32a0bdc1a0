/*
 * Builds the transform effects from cell coordinates and hands them to AnimationKeeper to play on
 * the given stage. Both methods convert cells to pixels first, position the new effect and then
 * move its ownership away, so they keep no state between calls.
 */
#include "graphics/mediators/TransformEffects.h"

#include <memory>

#include "foundation/Constants.h"
#include "graphics/animations/AnimationKeeper.h"
#include "graphics/animations/EletricParticle.h"
#include "graphics/animations/TweenLight.h"
#include "graphics/animations/TweenLightStartBoom.h"

namespace morvi::graphics {

using foundation::Constants;

void TransformEffects::_startBurst(gstage::IGstageII& stage, std::int32_t xGrid, std::int32_t yGrid) {
    const double x = Constants::_getPixelX(xGrid);
    const double y = Constants::_getPixelY(yGrid);
    auto boom = std::make_unique<TweenLightStartBoom>();
    boom->_setPosition(x, y);
    AnimationKeeper::_play(stage, std::move(boom));
    // Uses the same pixel point as the boom, so both effects share one centre.
    auto sparks = std::make_unique<EletricParticle>(18, 20);
    sparks->_setPosition(x, y);
    AnimationKeeper::_play(stage, std::move(sparks));
}

// The casts drop any fraction towards zero before the pixel lookup: 3.9 is treated as cell 3, and
// -0.5 as cell 0.
void TransformEffects::_chainLink(gstage::IGstageII& stage, double startX, double startY, double goalX, double goalY) {
    auto bolt = std::make_unique<TweenLight>();
    bolt->_setPosition(Constants::_getPixelX(static_cast<std::int32_t>(startX)),
                       Constants::_getPixelY(static_cast<std::int32_t>(startY)));
    bolt->_setGoalPosition(Constants::_getPixelX(static_cast<std::int32_t>(goalX)),
                           Constants::_getPixelY(static_cast<std::int32_t>(goalY)));
    AnimationKeeper::_play(stage, std::move(bolt));
}

}  // namespace morvi::graphics
