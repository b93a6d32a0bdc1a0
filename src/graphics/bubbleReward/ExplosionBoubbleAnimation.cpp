/*
 * Plays four pooled sprites as one short burst driven by the draw hook. The constructor takes and
 * places them, and each drawing then runs o_step, which fades them at different speeds. A sprite
 * goes back to the pool once its alpha is below zero, and its null pointer marks it as gone. When
 * all four pointers are null, the burst is finished and the callback runs.
 */
#include "graphics/bubbleReward/ExplosionBoubbleAnimation.h"

#include "config/BitmapkontextNames.h"
#include "graphics/animations/AnimationPicture.h"
#include "graphics/animations/AnimationRandom.h"
#include "gui/StaticManager.h"

namespace morvi::graphics {

using config::BitmapkontextNames;
using gui::StaticManager;

namespace {

gstage::GSpriteElementary* picture(std::int32_t id) { return StaticManager::_getSprite(AnimationPicture::_texture(id)); }

std::int32_t morviSet() {
    return AnimationRandom::_random() > 0.5 ? BitmapkontextNames::morviSet2 : BitmapkontextNames::morviSet1;
}

}  // namespace

ExplosionBoubbleAnimation::ExplosionBoubbleAnimation() {
    m_bubbles1 = picture(morviSet());
    m_bubbles2 = picture(morviSet());
    m_light = picture(BitmapkontextNames::flareWhite);
    m_bubble = picture(BitmapkontextNames::bigBubble);
    m_bubbles1->x(AnimationRandom::_random() * 8);
    m_bubbles1->y(-AnimationRandom::_random() * 8);
    const double mirrorX = AnimationRandom::_random() > 0.5 ? -1 : 1;
    const double mirrorY = AnimationRandom::_random() > 0.5 ? -1 : 1;
    // A scale of -1 mirrors the cluster. o_step leaves this scale alone, since adding to a
    // negative scale would shrink the picture.
    m_bubbles1->_setScale(mirrorX, mirrorY);
    m_bubbles2->x(AnimationRandom::_random() * 8);
    m_bubbles2->y(AnimationRandom::_random() * 8);
    m_light->blendMode(platform::BlendMode::Add);
    m_light->rotation(AnimationRandom::_random() * 6);
    m_light->_setScale(1.5, 1.5);
    m_bubble->_setScale(0.8, 0.8);
    addChild(*m_bubbles1);
    addChild(*m_bubbles2);
    addChild(*m_light);
    addChild(*m_bubble);
    drawHook([this] { o_step(); });
}

ExplosionBoubbleAnimation::~ExplosionBoubbleAnimation() {
    // The hook holds this object's pointer, so it is cleared before the sprites go back.
    drawHook(nullptr);
    o_release(m_bubbles1);
    o_release(m_bubbles2);
    o_release(m_light);
    o_release(m_bubble);
}

// Takes the pointer by reference so that the member itself becomes null; o_step relies on that to
// skip the sprite.
void ExplosionBoubbleAnimation::o_release(gstage::GSpriteElementary*& sprite) {
    StaticManager::_setSprite(sprite);
    sprite = nullptr;
}

void ExplosionBoubbleAnimation::o_step() {
    if (m_finished) return;
    if (m_bubble != nullptr) {
        // From alpha 1, m_bubble passes zero on the 12th step, m_bubbles2 after about 20, m_light
        // after about 25 and m_bubbles1 after about 100, so m_bubbles1 sets the length.
        m_bubble->alpha(m_bubble->alpha() - 0.085);
        m_bubble->_setScale(m_bubble->scaleX() + 0.1, m_bubble->scaleY() + 0.1);
    }
    if (m_light != nullptr) {
        m_light->alpha(m_light->alpha() - 0.04);
        m_light->_setScale(m_light->scaleX() + 0.1, m_light->scaleY() + 0.1);
        if (m_light->alpha() < 0) o_release(m_light);
    }
    if (m_bubbles2 != nullptr) {
        m_bubbles2->alpha(m_bubbles2->alpha() - 0.05);
        m_bubbles2->_setScale(m_bubbles2->scaleX() + 0.025, m_bubbles2->scaleY() + 0.025);
        m_bubbles2->y(m_bubbles2->y() - 1);
        if (m_bubbles2->alpha() < 0) o_release(m_bubbles2);
    }
    if (m_bubbles1 != nullptr) {
        m_bubbles1->alpha(m_bubbles1->alpha() - 0.01);
        m_bubbles1->y(m_bubbles1->y() - 1.5);
        if (m_bubbles1->alpha() < 0) o_release(m_bubbles1);
    }
    if (m_bubble != nullptr && m_bubble->alpha() < 0) o_release(m_bubble);
    if (m_bubble == nullptr && m_light == nullptr && m_bubbles1 == nullptr && m_bubbles2 == nullptr) {
        m_finished = true;
        if (_callBackFinish) {
            // The copy keeps the callable alive if the callback replaces the member.
            auto finish = _callBackFinish;
            finish();
        }
    }
}

}  // namespace morvi::graphics
