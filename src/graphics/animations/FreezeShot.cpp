/*
 * Plays a shot that bends through a random point and drops an ice flake at its picture on each
 * update. The base class does the flight, the flashes and the arrival; this class adds the curve
 * after o_shotInit and the trail after o_shotUpdate, then removes itself.
 */
#include "graphics/animations/FreezeShot.h"

#include <memory>
#include <numbers>

#include "config/BitmapkontextNames.h"
#include "foundation/MathGeometric.h"
#include "graphics/animations/AnimationKeeper.h"
#include "graphics/animations/AnimationRandom.h"
#include "graphics/animations/TweenPath.h"
#include "gstage/AnimationManager.h"

namespace morvi::graphics {

using config::BitmapkontextNames;

FreezeShot::FreezeShot()
    : FlyProjectileEngine(0, 0, 4, false),
      m_look{BitmapkontextNames::lightBlueSmall, BitmapkontextNames::lightBlue, BitmapkontextNames::lightBlueSmall, 0.1,
             0.1} {}

void FreezeShot::_init() {
    o_shotInit(m_look);
    if (auto* flight = o_flight()) {
        const auto v = foundation::MathGeometric::_getVectorByAngle(AnimationRandom::_random() * 2 * std::numbers::pi);
        // The tween exists only after o_shotInit. The point lies 150 from the shifted start, in a
        // direction drawn from the full circle.
        flight->_ancherPoint = foundation::GTween::Point{o_startX() + v.x * 150, o_startY() + v.y * 150};
    }
}

void FreezeShot::_update() {
    o_shotUpdate(m_look);
    // The picture outlives the arrival while it fades, so flakes keep coming until it is released.
    if (_projectile != nullptr) {
        auto flake = std::make_unique<TweenPath>(BitmapkontextNames::iceFlake, platform::BlendMode::Normal);
        flake->_setPosition(_projectile->x(), _projectile->y());
        AnimationKeeper::_play(*_m_animationManager, std::move(flake));
    }
    if (o_allGone()) _remove();
}

}  // namespace morvi::graphics
