/*
 * Runs one thrown shot from start to goal. Positions and time are set first; then o_shotInit takes
 * three pictures and starts the tween through _init, and o_shotUpdate, called once per frame by
 * the subclass, counts down to the arrival and fades the pictures. The tween moves the picture
 * while the separate counter m_arrival decides when the callback runs. Pictures go back through
 * o_release, which nulls the member, and o_allGone reads those nulls as the end of the shot.
 */
#include "graphics/animations/FlyProjectileEngine.h"

#include <algorithm>

#include "foundation/MathGeometric.h"
#include "graphics/animations/AnimationPicture.h"
#include "graphics/animations/AnimationRandom.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/LayerManager.h"

namespace morvi::graphics {

namespace {

constexpr auto kLayer = gstage::LayerDepthConfiguration::CUSTOM_GRAPHICS;

}  // namespace

FlyProjectileEngine::FlyProjectileEngine(std::int32_t time, double randomStart, double randomEnd,
                                         bool orientedRotation)
    : m_time(time), m_oriented(orientedRotation) {
    if (randomStart != 0) {
        // Shifts the point to either side of its set place: with a range of 4, a draw of 0.25
        // gives 4 - 0.25 * 2 * 4 = 2, and a draw of 0.75 gives -2.
        m_startOffsetX = randomStart - AnimationRandom::_random() * 2 * randomStart;
        m_startOffsetY = randomStart - AnimationRandom::_random() * 2 * randomStart;
    }
    if (randomEnd != 0) {
        m_goalOffsetX = randomEnd - AnimationRandom::_random() * 2 * randomEnd;
        m_goalOffsetY = randomEnd - AnimationRandom::_random() * 2 * randomEnd;
    }
}

void FlyProjectileEngine::_setPosition(double x, double y) {
    m_startX = x;
    m_startY = y;
}

void FlyProjectileEngine::_setEndPosition(double x, double y) {
    m_goalX = x;
    m_goalY = y;
}

// Call it before _init, which reads m_time for the tween. The arrival countdown is set here and
// not in the constructor.
void FlyProjectileEngine::_setTime(std::int32_t time) {
    m_time = std::max(1, time);
    m_arrival = m_time;
}

void FlyProjectileEngine::_init() {
    Animation::_init();
    if (_projectile == nullptr) return;
    _projectile->x(o_startX());
    _projectile->y(o_startY());
    m_tween = _m_tween->_getGTween(_projectile, std::max(1, m_time), true);
    m_tween->_setEaseNone();
    // The goal offset was drawn once in the constructor, so the flight, the angle and the end
    // flash share one landing point.
    m_tween->_activatedXY(m_goalX + m_goalOffsetX, m_goalY + m_goalOffsetY);
    if (m_oriented) {
        m_angle = foundation::MathGeometric::_getAngleValues(o_startX(), o_startY(), m_goalX + m_goalOffsetX,
                                                             m_goalY + m_goalOffsetY);
        _projectile->rotation(m_angle);
    }
}

void FlyProjectileEngine::o_shotInit(const Look& look) {
    m_startFlash = AnimationPicture::_take(*_m_sprite, kLayer, look.startFlash, platform::BlendMode::Add);
    _projectile = AnimationPicture::_take(*_m_sprite, kLayer, look.main, platform::BlendMode::Add);
    m_endFlash = AnimationPicture::_take(*_m_sprite, kLayer, look.endFlash, platform::BlendMode::Add);
    m_startFlash->x(o_startX());
    m_startFlash->y(o_startY());
    _m_layer->_addChild(*m_startFlash);
    _m_layer->_addChild(*_projectile);
    // The qualified call bypasses virtual dispatch: a plain _init() would enter the subclass,
    // which calls o_shotInit again without end.
    FlyProjectileEngine::_init();
}

void FlyProjectileEngine::o_shotUpdate(const Look& look) {
    --m_arrival;
    if (m_startFlash != nullptr) {
        m_startFlash->alpha(m_startFlash->alpha() - 0.1);
        m_startFlash->_setScale(m_startFlash->scaleX() + 0.1, m_startFlash->scaleY() + 0.1);
        if (m_startFlash->alpha() < 0) o_release(m_startFlash);
    }
    // With a time of 3 the counter reads 2, 1, 0: the callback runs on the third update and this
    // fade begins on the fourth.
    if (m_arrival < 0) {
        if (_projectile != nullptr) {
            _projectile->alpha(_projectile->alpha() - 0.07);
            if (_projectile->alpha() < 0) o_release(_projectile);
        }
        if (m_endFlash != nullptr) {
            m_endFlash->alpha(m_endFlash->alpha() - look.endFlashAlphaStep);
            m_endFlash->_setScale(m_endFlash->scaleX() + look.endFlashScaleStep,
                                  m_endFlash->scaleY() + look.endFlashScaleStep);
            if (m_endFlash->alpha() < 0) o_release(m_endFlash);
        }
    }
    if (m_arrival == 0) {
        if (_completed) {
            // The callback may drop what it captured; run it from a copy.
            auto completed = _completed;
            completed();
        }
        // Tested after the callback, so if that has removed the shot there is no flash left to
        // place.
        if (m_endFlash != nullptr) {
            m_endFlash->x(m_goalX + m_goalOffsetX);
            m_endFlash->y(m_goalY + m_goalOffsetY);
            _m_layer->_addChild(*m_endFlash);
        }
    }
}

void FlyProjectileEngine::o_release(gstage::GSpriteGstage*& sprite) {
    if (_m_sprite != nullptr) _m_sprite->_setObject(sprite);
    sprite = nullptr;
}

void FlyProjectileEngine::_remove() {
    // The tween ends before the picture it moves is handed back.
    m_tween._remove();
    o_release(m_startFlash);
    o_release(_projectile);
    o_release(m_endFlash);
    Animation::_remove();
}

}  // namespace morvi::graphics
