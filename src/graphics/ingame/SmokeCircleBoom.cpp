/*
 * The constructor takes a container and its puffs from the pool and starts one tween per puff;
 * _init then puts the container on the layer. The tweens drive everything after that: each one's
 * end returns its puff and lowers m_living, and the last one ends the effect. The callbacks hold
 * this object's address, so it must live until they have run.
 */
#include "graphics/ingame/SmokeCircleBoom.h"

#include <cmath>

#include "foundation/GTween.h"
#include "foundation/GTweenManager.h"
#include "graphics/Textures.h"
#include "graphics/animations/AnimationRandom.h"
#include "gstage/LayerManager.h"
#include "gstage/PoolGSpriteGStage.h"

namespace morvi::graphics {

SmokeCircleBoom::SmokeCircleBoom(std::int32_t layer, double size, double total, double elipse, std::int32_t duration,
                                 double r, double g, double b, double a, std::int32_t len, double scale)
    : _r(r), _g(g), _b(b), _a(a) {
    // Without the pool or the tween manager no puff is made and m_graphics stays null, which _init
    // and _remove both check for.
    if (!_m_sprite || !_m_tween) return;
    m_graphics = _m_sprite->_getObject(layer, nullptr);
    const auto rnd = [] { return AnimationRandom::_random(); };
    for (std::int32_t i = 0; i < total; ++i) {
        // Spreads the puffs evenly round the circle, with elipse flattening the vertical part. By
        // default, i = 1 of 6 points to about (0.87, 0.35).
        const double f = i / total;
        const double dirX = std::sin(f * 6.28) * size;
        const double dirY = std::cos(f * 6.28) * elipse * size;
        const double jx = std::trunc(15 - rnd() * 30 * size);
        const double jy = std::trunc((15 - rnd() * 30) * elipse * size);
        const double d = std::trunc(len + rnd() * 5);
        const auto life = static_cast<std::int32_t>(duration + rnd() * 5);
        const double s = scale + rnd() * 0.2;
        const double u = rnd();
        const char* picture = u <= 0.4 ? "smokeMini3" : u <= 0.6 ? "bubbles" : "morviSet1";
        gstage::GSpriteGstage* puff = _m_sprite->_getObject(layer, Textures::_byName(picture));
        puff->red(_r);
        puff->green(_g);
        puff->blue(_b);
        puff->alpha(_a);
        puff->x(jx);
        puff->y(jy);
        puff->_setScale(s, s);
        puff->rotation(rnd() * 6);
        puff->alpha(0.7);
        m_graphics->addChild(*puff);
        foundation::GTweenRef tween = _m_tween->_getGTween(puff, life, true);
        tween->_activatedAlpha(0);
        tween->_activatedXY(std::trunc(jx + dirX * d), std::trunc(jy + dirY * d));
        tween->_activatedRotation(puff->rotation() + 0.5 + rnd() * 0.5);
        const double grown = s + 0.3 + rnd() * 0.5;
        tween->_activatedScale(grown, grown);
        tween->_callBackTweenFinishOnce([this, puff] { o_puffEnded(puff); });
        ++m_living;
    }
}

void SmokeCircleBoom::o_puffEnded(gstage::GSpriteGstage* puff) {
    if (_m_sprite) _m_sprite->_setObject(puff);
    // Only the last puff gets past this line. The callback runs before the removal, so it still
    // finds m_graphics set, and it may remove the effect itself, hence the removed() check.
    if (--m_living > 0) return;
    if (_callBackEnd) _callBackEnd(*this);
    if (!removed()) _remove();
}

void SmokeCircleBoom::_init() {
    AnimationPosition::_init();
    if (!m_graphics) return;
    m_graphics->x(m_startX);
    m_graphics->y(m_startY);
    _m_layer->_addChild(*m_graphics);
}

void SmokeCircleBoom::_remove() {
    if (m_graphics && _m_sprite) _m_sprite->_setObject(m_graphics);
    m_graphics = nullptr;
    AnimationPosition::_remove();
}

}  // namespace morvi::graphics
