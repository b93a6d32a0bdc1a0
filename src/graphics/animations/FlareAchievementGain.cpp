/*
 * Moves three blended flares from start to goal with tweens, then shrinks and fades the container
 * that holds them. The constructor borrows all four sprites from the shared pool and the
 * destructor gives them back. The flares hang in the container only from _animationStart until its
 * tween ends. Each start drops the old tweens and resets position, scale and alpha, so it can cut
 * into a running burst.
 */
#include "graphics/animations/FlareAchievementGain.h"

#include "config/BitmapkontextNames.h"
#include "foundation/EaseFunction.h"
#include "graphics/animations/AnimationPicture.h"
#include "gui/StaticManager.h"

namespace morvi::graphics {

using config::BitmapkontextNames;
using gui::StaticManager;

namespace {

gstage::GSpriteElementary* flare(std::int32_t id, platform::BlendMode blend) {
    auto* s = StaticManager::_getSprite(AnimationPicture::_texture(id));
    s->blendMode(blend);
    return s;
}

}  // namespace

FlareAchievementGain::FlareAchievementGain(std::int32_t startX, std::int32_t startY, std::int32_t goalX,
                                           std::int32_t goalY)
    : m_startX(startX), m_startY(startY), m_goalX(goalX), m_goalY(goalY) {
    // Borrowed without a picture; it stays empty until the first start.
    m_container = StaticManager::_getSprite();
    m_flare1 = flare(BitmapkontextNames::flareGold2, platform::BlendMode::Add);
    m_flare2 = flare(BitmapkontextNames::flareGold1, platform::BlendMode::Screen);
    m_flare3 = flare(BitmapkontextNames::flareGold3, platform::BlendMode::Screen);
}

FlareAchievementGain::~FlareAchievementGain() {
    // The tweens act on the sprites and one callback holds this, so they stop before the sprites
    // go back to the pool.
    o_stopTweens();
    StaticManager::_setSprite(m_flare1);
    StaticManager::_setSprite(m_flare2);
    StaticManager::_setSprite(m_flare3);
    StaticManager::_setSprite(m_container);
}

void FlareAchievementGain::o_stopTweens() {
    for (auto* t : {&m_tween1, &m_tween2, &m_tween3, &m_tweenContainer}) {
        t->_remove();
        *t = {};
    }
}

void FlareAchievementGain::o_takeFlaresOut() {
    // The parent check skips a flare that does not hang in this container.
    for (auto* f : {m_flare1, m_flare2, m_flare3})
        if (f->parent() == m_container) m_container->removeChild(*f);
}

void FlareAchievementGain::_animationStart() {
    o_stopTweens();
    for (auto* f : {m_flare1, m_flare2, m_flare3}) {
        f->x(m_startX);
        f->y(m_startY);
        f->alpha(1);
    }
    // A finished run leaves the container at alpha 0 and scale 0.5, so without this reset a
    // restart would not be seen.
    m_container->alpha(1);
    m_container->_setScale(1, 1);
    m_flare1->_setScale(5, 5);
    m_flare2->_setScale(1, 1);
    m_flare3->_setScale(1, 1);
    m_container->addChild(*m_flare1);
    m_container->addChild(*m_flare2);
    m_container->addChild(*m_flare3);

    m_tween1 = StaticManager::_getGTween(m_flare1, 20, true);
    m_tween1->_setEaseSineIn();
    m_tween1->_activatedScale(3, 3);
    m_tween1->_activatedXY(m_goalX, m_goalY);
    m_tween2 = StaticManager::_getGTween(m_flare2, 20, true);
    m_tween2->_setEaseSineOut();
    m_tween2->_activatedScale(0.8, 0.8);
    m_tween2->_activatedXY(m_goalX, m_goalY);
    m_tween3 = StaticManager::_getGTween(m_flare3, 10, true);
    m_tween3->_setEaseCustom(foundation::EaseFunction::easeInExpo);
    m_tween3->_activatedScale(0.8, 0.8);
    m_tween3->_activatedXY(m_goalX, m_goalY);
    m_tweenContainer = StaticManager::_getGTween(m_container, 10, true);
    // A delay of 15 and a length of 10 end the container's tween at 25, after the slower flares
    // arrive at 20, so no flare is taken out in flight.
    m_tweenContainer->_delayFirstTime = 15;
    m_tweenContainer->_setEaseSineOut();
    m_tweenContainer->_activatedScale(0.5, 0.5);
    m_tweenContainer->_activatedAlpha(0);
    m_tweenContainer->_callBackTweenFinishOnce([this] { o_takeFlaresOut(); });
}

}  // namespace morvi::graphics
