/*
 * Flies a coin from start to goal on tweens of its own manager, with a tinted fire stretched
 * behind it and a tinted light at both ends. _init sets the route and leaves the tweens paused;
 * _playAndShow rebuilds them running, and _update steps them, places the trail and handles the
 * arrival. The flight's callback only raises m_arrived, so o_arrive replaces tweens after the
 * manager's pass. m_flying ends at the goal, m_playing with the flash there.
 */
#include "graphics/animations/FlyFlare.h"

#include <algorithm>
#include <cmath>

#include "config/BitmapkontextNames.h"
#include "foundation/MathGeometric.h"
#include "graphics/animations/AnimationPicture.h"
#include "gui/StaticManager.h"
#include "soundEngine/SoundModel.h"

namespace morvi::graphics {

using config::BitmapkontextNames;
using foundation::MathGeometric;
using gui::StaticManager;

namespace {

constexpr std::int32_t kLaunchFrames = 12;
constexpr std::int32_t kFlashFrames = 14;

gstage::GSpriteElementary* bright(std::int32_t textureId) {
    auto* s = StaticManager::_getSprite(AnimationPicture::_texture(textureId));
    s->blendMode(platform::BlendMode::Add);
    return s;
}

}  // namespace

FlyFlare::FlyFlare(std::uint32_t colour) : m_colour(colour) {
    m_container = StaticManager::_getSprite();
    m_fire = bright(BitmapkontextNames::goFlare);
    // The coin picture is placed by its top-left corner everywhere in the game:
    // it hangs centred in a holder, which is what flies. Drawn plainly, so that
    // it still reads as a coin over a bright sea.
    m_coin = StaticManager::_getSprite();
    m_coinPicture = StaticManager::_getSprite(AnimationPicture::_texture(BitmapkontextNames::softCurrency));
    m_coinPicture->_setPivotOnTextureByPercent(0, 0);
    if (const auto& t = m_coinPicture->_getGTexture()) {
        // A picture of 40 by 30 goes to (-20, -15), which puts its centre on the holder's origin.
        m_coinPicture->x(-t->displayWidth() / 2.0);
        m_coinPicture->y(-t->displayHeight() / 2.0);
    }
    m_coin->addChild(*m_coinPicture);
    m_light = bright(BitmapkontextNames::flareWhite);
    m_fire->_setColor(colour);
    m_light->_setColor(colour);
    m_container->addChild(*m_fire);
    m_container->addChild(*m_coin);
    m_container->addChild(*m_light);
    m_container->visible(false);
    _setDefault();
}

FlyFlare::~FlyFlare() {
    // The tweens act on the coin and light and their callbacks hold this, so they go before the
    // sprites do.
    o_dropTweens();
    StaticManager::_setSprite(m_fire);
    StaticManager::_setSprite(m_coinPicture);
    StaticManager::_setSprite(m_coin);
    StaticManager::_setSprite(m_light);
    StaticManager::_setSprite(m_container);
}

void FlyFlare::_init(std::int32_t startX, std::int32_t startY, std::int32_t goalX, std::int32_t goalY) {
    m_startX = startX;
    m_startY = startY;
    m_goalX = goalX;
    m_goalY = goalY;
    const double distance = MathGeometric::_distanceByValues(startX, startY, goalX, goalY);
    // A flight of no frames would never arrive, and its coins never be paid.
    const auto frames = static_cast<std::int32_t>(static_cast<std::int32_t>(distance / 10) * _timeFactor);
    // Distance 257 gives 25 frames, and a factor of 0.5 cuts them to 12; a distance of 8 gives 0,
    // raised to 1. The factor is read here, so a change counts from the next _init.
    m_flightFrames = std::max(1, frames);
    _setDefault();
    o_makeTweens(true);
}

// The flight is given up, not held: _playAndShow starts again from the beginning.
void FlyFlare::_hideAndStop() {
    m_flight.setPause(true);
    m_lightTween.setPause(true);
    m_playing = false;
    m_container->visible(false);
}

void FlyFlare::_setDefault() {
    m_coin->visible(true);
    m_coin->x(m_startX);
    m_coin->y(m_startY);
    m_coin->alpha(1);
    m_light->x(m_startX);
    m_light->y(m_startY);
    m_light->_setScale(2, 2);
    m_light->alpha(1);
    m_fire->x(m_startX);
    m_fire->y(m_startY);
    m_fire->alpha(0);
    // Without this, the first trail step of a replay would be measured from where the last flight
    // ended.
    m_lastX = m_startX;
    m_lastY = m_startY;
}

void FlyFlare::_playAndShow() {
    _setDefault();
    o_makeTweens(false);
    m_playing = true;
    m_container->visible(true);
}

void FlyFlare::o_dropTweens() {
    m_flight._remove();
    m_lightTween._remove();
    m_flight = {};
    m_lightTween = {};
}

void FlyFlare::o_makeTweens(bool paused) {
    o_dropTweens();
    m_flying = true;
    m_arrived = false;
    m_flight = m_tweens._getGTween(m_coin, m_flightFrames, true);
    m_flight->_activatedXY(m_goalX, m_goalY);
    // From (0, 0) to (100, 200) the anchor is (100, 0), level with the start and in line with the
    // goal.
    m_flight->_ancherPoint = foundation::GTween::Point{static_cast<double>(m_goalX), static_cast<double>(m_startY)};
    m_flight->_setEaseSineIn();
    m_flight->_callBackTweenFinishOnce([this] { m_arrived = true; });
    m_flight->_pause = paused;
    // The launch: the light at the start shrinks and fades.
    m_lightTween = m_tweens._getGTween(m_light, kLaunchFrames, true);
    m_lightTween->_activatedScale(0.6, 0.6);
    m_lightTween->_activatedAlpha(0);
    m_lightTween->_pause = paused;
}

void FlyFlare::_update() {
    if (!m_playing) return;
    m_tweens._update();
    // Runs before the arrival is handled, so the fire still follows the coin's last step.
    o_trail();
    if (m_arrived) {
        m_arrived = false;
        o_arrive();
    }
}

void FlyFlare::o_trail() {
    if (!m_flying) {
        // From alpha 1 the fire is used up on the seventh frame, within the 14 of the flash.
        m_fire->alpha(m_fire->alpha() - 0.15);
        return;
    }
    const double dx = m_coin->x() - m_lastX;
    const double dy = m_coin->y() - m_lastY;
    const double step = std::sqrt(dx * dx + dy * dy);
    // A step of 12 shows the fire at its own length; steps under 4.8 stay at 0.4 and those over 24
    // at 2.
    const double stretch = std::clamp(step / 12.0, 0.4, 2.0);
    // The fire trails behind the coin: its centre half its length back along the flight.
    const auto& t = m_fire->_getGTexture();
    const double half = (t ? t->displayHeight() : 0) * stretch / 2;
    // A step of zero has no direction: the fire sits on the coin and keeps its last rotation.
    const double backX = step > 0 ? -dx / step : 0;
    const double backY = step > 0 ? -dy / step : 0;
    m_fire->x(m_coin->x() + backX * half);
    m_fire->y(m_coin->y() + backY * half);
    if (step > 0) m_fire->rotation(MathGeometric::_getAngleValues(m_coin->x(), m_coin->y(), m_lastX, m_lastY));
    m_fire->_setScale(0.8, stretch);
    m_fire->alpha(1);
    m_lastX = m_coin->x();
    m_lastY = m_coin->y();
}

void FlyFlare::o_arrive() {
    m_flying = false;
    m_coin->visible(false);
    // A flight shorter than the 12 launch frames gets here with the light still shrinking, and
    // that tween would work against the flash.
    m_lightTween._remove();
    m_light->x(m_goalX);
    m_light->y(m_goalY);
    m_light->_setScale(2, 2);
    m_light->alpha(1);
    m_lightTween = m_tweens._getGTween(m_light, kFlashFrames, true);
    m_lightTween->_activatedScale(3.2, 3.2);
    m_lightTween->_activatedAlpha(0);
    // m_playing stays true until the flash is over, since _update would otherwise stop stepping
    // it.
    m_lightTween->_callBackTweenFinishOnce([this] {
        m_playing = false;
        m_container->visible(false);
    });
    soundEngine::SoundModel::_playSound("goldAdd");
    // Sent last, with the flash already set up, so a listener finds the arrival complete.
    SIGNAL_GOLD_ANIMATION_FINISH.dispatch();
}

}  // namespace morvi::graphics
