/*
 * Builds the fish as one container of pooled sprites and moves its parts with two sine phases. The
 * constructor hangs small fish, hands, body and eyes under the container, and each _update steps
 * the small fish and then the parts. The sprites go back to the pool in _dispose, which the owner
 * must call; after it _update does nothing.
 */
#include "graphics/ingame/BigFishImplosionModel.h"

#include <cmath>

#include "graphics/Textures.h"
#include "graphics/animations/AnimationRandom.h"
#include "gui/StaticManager.h"

namespace morvi::graphics {

BigFishImplosionModel::BigFishImplosionModel(std::int32_t posX, std::int32_t posY, double rotation,
                                             std::int32_t strong) {
    m_container = gui::StaticManager::_getSprite();
    m_body = gui::StaticManager::_getSprite();
    m_eyes = gui::StaticManager::_getSprite();
    m_left = gui::StaticManager::_getSprite();
    m_right = gui::StaticManager::_getSprite();
    m_container->rotation(rotation);
    m_container->x(posX);
    m_container->y(posY);
    const auto add = [this](double cx, double cy, double radius, double speed) {
        auto fish = std::make_unique<SmallHappyFishOnEllipse>();
        fish->_startX = cx;
        fish->_startY = cy;
        fish->_circleRadius = radius;
        fish->_speed = speed;
        fish->_getGraphics()->_setScale(1.05, 1.05);
        m_container->addChild(*fish->_getGraphics());
        m_fishes.push_back(std::move(fish));
    };
    for (double speed : {0.013, -0.015, 0.01, 0.02}) add(0, 18, 54, speed);
    // The fraction is cut off: strong 7 gives 4.9 and so 4 extra fish, 8 with the four above. Zero
    // or less adds none.
    const auto more = static_cast<std::int32_t>(strong * 0.7);
    for (std::int32_t i = 0; i < more; ++i) {
        const double radius = 44 + AnimationRandom::_random() * 5;
        const double speed = AnimationRandom::_random() * 0.02 + 0.005;
        add(0, 0, radius, AnimationRandom::_random() > 0.5 ? -speed : speed);
    }
    m_container->addChild(*m_left);
    m_container->addChild(*m_right);
    m_container->addChild(*m_body);
    m_container->addChild(*m_eyes);
    _setTexturesAndOffsets();
}

void BigFishImplosionModel::_setTexturesAndOffsets() {
    m_body->_setTexture(Textures::_byName("bigFishImplosionBody"));
    m_eyes->_setTexture(Textures::_byName("bigFishImplosionEyes"));
    m_left->_setTexture(Textures::_byName("bigFishImplosionLeft"));
    m_right->_setTexture(Textures::_byName("bigFishImplosionRight"));
    // The pivot is set from the texture, so the textures have to be in place first.
    for (auto* s : {m_body, m_eyes, m_left, m_right}) s->_setPivotOnTextureByPercent(0.5, 0.5);
    m_body->x(0);
    m_body->y(0);
    // The eyes get no y here; _update sets it, swinging by 1.5 around -88.
    m_eyes->x(7);
    m_left->x(-97);
    m_left->y(-45);
    m_right->x(100);
    m_right->y(-48);
}

void BigFishImplosionModel::_update() {
    if (!m_container) return;
    for (auto& fish : m_fishes) fish->_update();
    const double s = 1 - std::sin(m_i1) * 0.02;
    m_body->_setScale(s, s);
    m_eyes->y(-88 + std::sin(m_i1) * 1.5);
    m_left->rotation(std::sin(m_i2) * 0.2);
    m_right->rotation(-std::sin(m_i2) * 0.2);
    // The steps are radians: 0.06 gives the body and eyes a cycle of about 105 updates, 0.2 gives
    // the hands one of about 31.
    m_i1 += 0.06;
    m_i2 += 0.2;
}

void BigFishImplosionModel::_dispose() {
    if (!m_container) return;
    // The parts and the small fish go back before the container that holds them.
    for (auto* s : {m_body, m_eyes, m_left, m_right}) gui::StaticManager::_setSprite(s);
    for (auto& fish : m_fishes) fish->_dispose();
    m_fishes.clear();
    gui::StaticManager::_setSprite(m_container);
    m_container = m_body = m_eyes = m_left = m_right = nullptr;
}

}  // namespace morvi::graphics
