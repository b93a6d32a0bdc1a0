/*
 * Builds a fish from five pooled sprites and moves it by three sine phases of different speed.
 * Random starts for the bob and the blink keep two fishes out of step.
 */
#include "graphics/background/BigAngryFish.h"

#include <cmath>

#include "graphics/animations/AnimationRandom.h"
#include "gui/StaticManager.h"

namespace morvi::graphics {

using gui::StaticManager;

BigAngryFish::BigAngryFish(std::int32_t posX, std::int32_t posY, double rotation)
    : m_posY(posY),
      m_iter3(AnimationRandom::_random() * 3.14),
      m_timeOnmurk(static_cast<std::int32_t>(AnimationRandom::_random() * 100)) {
    m_graphics = StaticManager::_getSprite();
    m_body = StaticManager::_getSprite();
    m_eyes = StaticManager::_getSprite();
    m_leftHand = StaticManager::_getSprite();
    m_rightHand = StaticManager::_getSprite();
    // The fins are added first so that the body and the eyes are drawn over them.
    m_graphics->addChild(*m_leftHand);
    m_graphics->addChild(*m_rightHand);
    m_graphics->addChild(*m_body);
    m_graphics->addChild(*m_eyes);
    m_eyes->x(-2);
    m_eyes->y(-44);
    m_graphics->x(posX);
    m_graphics->y(posY);
    m_graphics->rotation(rotation);
}

BigAngryFish::~BigAngryFish() {
    for (auto* s : {m_leftHand, m_rightHand, m_body, m_eyes, m_graphics}) StaticManager::_setSprite(s);
}

void BigAngryFish::_update() {
    m_graphics->y(m_posY + std::sin(m_iter3) * 40);
    // The scale swings between 0.96 and 1.04.
    const double breath = 1 - std::sin(m_iter1) * 0.04;
    m_body->_setScale(breath, breath);
    // -44 repeats the rest height set in the constructor; change both together.
    m_eyes->y(-44 + std::sin(m_iter1) * 1.5);
    m_leftHand->rotation(std::sin(m_iter2) * 0.2);
    m_rightHand->rotation(-std::sin(m_iter2) * 0.2);
    m_iter1 += 0.06;
    m_iter2 += 0.2;
    m_iter3 += 0.01;
    // The eyes are hidden while the counter is 21 to 24, four updates in each cycle of 451.
    m_eyes->alpha(m_timeOnmurk > 20 && m_timeOnmurk < 25 ? 0 : 1);
    if (m_timeOnmurk > 450) m_timeOnmurk = 0;
    ++m_timeOnmurk;
}

}  // namespace morvi::graphics
