/*
 * Plays a shot whose picture depends on the lives of the fish it carries, leaving bubbles behind
 * it. As with the other shot, the base class is driven through o_shotInit and o_shotUpdate, and
 * the shot is removed once its three pictures are released.
 */
#include "graphics/animations/NewFishShot.h"

#include <memory>

#include "config/BitmapkontextNames.h"
#include "graphics/animations/AnimationKeeper.h"
#include "graphics/animations/TweenPathBubble.h"
#include "gstage/AnimationManager.h"

namespace morvi::graphics {

using config::BitmapkontextNames;

namespace {

// Fewer lives give a higher picture number: 4 picks fishCross1_classic and 2 picks
// fishCross3_classic. Values outside 2 to 4, such as 1 or 5, share fishCross4_classic.
std::int32_t fishByLifes(std::int32_t lifes) {
    switch (lifes) {
        case 4: return BitmapkontextNames::fishCross1_classic;
        case 3: return BitmapkontextNames::fishCross2_classic;
        case 2: return BitmapkontextNames::fishCross3_classic;
        default: return BitmapkontextNames::fishCross4_classic;
    }
}

}  // namespace

NewFishShot::NewFishShot(std::int32_t lifes)
    : FlyProjectileEngine(0, 0, 4, false),
      m_lifes(lifes),
      m_look{fishByLifes(lifes), BitmapkontextNames::lightOrange, BitmapkontextNames::bigBubble, 0.05, 0.02} {}

void NewFishShot::_init() {
    o_shotInit(m_look);
    // Set after o_shotInit, since the base has just given the new tween no easing and this
    // replaces it.
    if (auto* flight = o_flight()) flight->_setEaseSineIn();
}

void NewFishShot::_update() {
    o_shotUpdate(m_look);
    if (_projectile != nullptr) {
        auto bubble = std::make_unique<TweenPathBubble>(BitmapkontextNames::bubbles, platform::BlendMode::Normal);
        bubble->_setPosition(_projectile->x(), _projectile->y());
        AnimationKeeper::_play(*_m_animationManager, std::move(bubble));
    }
    if (o_allGone()) _remove();
}

}  // namespace morvi::graphics
