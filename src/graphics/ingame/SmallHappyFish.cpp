/*
 * Builds a fish from three pictures under one holder sprite, so moving or turning the holder
 * carries them all. Each _update first animates the parts and then calls the virtual o_updateMove,
 * which places the holder and can be replaced by a subclass.
 */
#include "graphics/ingame/SmallHappyFish.h"

#include <cmath>

#include "foundation/MathGeometric.h"
#include "graphics/Textures.h"
#include "graphics/animations/AnimationRandom.h"
#include "gui/StaticManager.h"

namespace morvi::graphics {

SmallHappyFish::SmallHappyFish() {
    m_fish = gui::StaticManager::_getSprite();
    m_body = gui::StaticManager::_getSprite(Textures::_byName("menuFishSmallBody"));
    m_back = gui::StaticManager::_getSprite(Textures::_byName("menuFishSmallBack"));
    m_eyes = gui::StaticManager::_getSprite(Textures::_byName("menuFishSmallEyes"));
    // With the pivot at the top middle, the wagging rotation swings this picture from its upper
    // edge, not around its centre.
    m_back->_setPivotOnTextureByPercent(0.5, 0);
    m_back->x(-2);
    m_back->y(12);
    m_eyes->y(-5);
    m_fish->x(100);
    m_fish->y(100);
    m_fish->addChild(*m_body);
    m_fish->addChild(*m_back);
    m_fish->addChild(*m_eyes);
    // Random starting phases keep several fish from moving and blinking in unison.
    m_iter1 = AnimationRandom::_random() * 6;
    m_iter2 = AnimationRandom::_random() * 6;
    m_timeOnmurk = AnimationRandom::_random() * 100;
}

void SmallHappyFish::_update() {
    if (!m_fish) return;
    m_body->scaleX(1 - std::sin(m_iter1) * 0.2);
    m_back->rotation(std::sin(m_iter2) * 0.35);
    m_iter1 += 0.14;
    m_iter2 += 0.2;
    m_eyes->alpha(m_timeOnmurk > 20 && m_timeOnmurk < 25 ? 0 : 1);
    if (m_timeOnmurk > 200) m_timeOnmurk = 0;
    m_timeOnmurk += 1;
    o_updateMove();
}

void SmallHappyFish::o_updateMove() {
    ++_currentTime;
    // A quadratic Bezier curve with _ancherPoint as its control point. With the default fields,
    // frame 225 gives t = 0.5 and the position (200, 120).
    const double t = static_cast<double>(_currentTime) / _duration;
    _currentPositionX = _startX + t * (2 * (1 - t) * (_ancherPoint.x - _startX) + t * (_endX - _startX));
    _currentPositionY = _startY + t * (2 * (1 - t) * (_ancherPoint.y - _startY) + t * (_endY - _startY));
    m_fish->x(_currentPositionX);
    m_fish->y(_currentPositionY);
    if (_currentPositionX != _prevPositionX && _currentPositionY != _prevPositionY)
        m_fish->rotation(
            foundation::MathGeometric::_getAngleValues(_prevPositionX, _prevPositionY, _currentPositionX, _currentPositionY));
    _prevPositionX = _currentPositionX;
    _prevPositionY = _currentPositionY;
    if (_currentTime >= _duration) _currentTime = 0;
}

// The destructor gives nothing back, so the owner must call this. Clearing m_fish makes later
// calls to _update or _dispose do nothing.
void SmallHappyFish::_dispose() {
    if (!m_fish) return;
    gui::StaticManager::_setSprite(m_body);
    gui::StaticManager::_setSprite(m_back);
    gui::StaticManager::_setSprite(m_eyes);
    gui::StaticManager::_setSprite(m_fish);
    m_fish = m_body = m_back = m_eyes = nullptr;
}

}  // namespace morvi::graphics
