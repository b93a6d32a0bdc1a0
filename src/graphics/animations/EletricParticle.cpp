/*
 * Runs a spray of sparks on borrowed sprites: _init takes them from the pool, sets them on a
 * circle round the stored centre and adds them to the layer, and _update steps them and hands each
 * back when its life runs out. The list records which sprites are still on loan. Once it is empty
 * the effect removes itself.
 */
#include "graphics/animations/EletricParticle.h"

#include "config/BitmapkontextNames.h"
#include "foundation/MathGeometric.h"
#include "graphics/animations/AnimationPicture.h"
#include "graphics/animations/AnimationRandom.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/LayerManager.h"

namespace morvi::graphics {

namespace {

// The downcast holds because _init stores nothing but stage sprites from the pool.
gstage::GSpriteGstage* stageSprite(const gstage::OncePartice& p) { return static_cast<gstage::GSpriteGstage*>(p._sprite); }

}  // namespace

EletricParticle::EletricParticle(std::int32_t particles, std::int32_t size, std::int32_t layer)
    : m_particles(particles),
      m_size(size),
      m_layer(layer == -1 ? gstage::LayerDepthConfiguration::GRAPHICS_EFFECTS : layer),
      m_ids{config::BitmapkontextNames::teslaParticel1, config::BitmapkontextNames::teslaParticel2,
            config::BitmapkontextNames::teslaParticel3} {}

void EletricParticle::_init() {
    AnimationPosition::_init();
    m_sprites.reserve(static_cast<std::size_t>(m_particles > 0 ? m_particles : 0));
    for (std::int32_t i = 0; i < m_particles; ++i) {
        // The draw stays below 1, so this truncates to 0, 1 or 2: 0.5 gives 1.
        const auto index = static_cast<std::size_t>(3 * AnimationRandom::_random());
        auto* sprite =
            AnimationPicture::_take(*_m_sprite, m_layer, m_ids[index < m_ids.size() ? index : 0], platform::BlendMode::Add);
        const double heading = AnimationRandom::_random() * 6.28;
        const auto v = foundation::MathGeometric::_getVectorByAngle(heading);
        sprite->rotation(heading);
        gstage::OncePartice p;
        p._sprite = sprite;
        p._vector = gstage::OncePartice::Point{v.x, v.y};
        // Life in frames is 0.7 to just under 1.7 times the size: size 20 and a draw of 0.5 give
        // 24, and a starting speed of 3.
        p._lifeTotal = static_cast<std::int32_t>(AnimationRandom::_random() * m_size + 0.7 * m_size);
        p._lifeCurrent = p._lifeTotal;
        p._speed = p._lifeTotal / 8.0;
        sprite->x(m_startX + v.x * m_size);
        sprite->y(m_startY + v.y * m_size);
        _m_layer->_addChild(*sprite);
        m_sprites.push_back(p);
    }
}

void EletricParticle::_update() {
    // Backwards, so that erasing a spark shifts only those already stepped.
    for (std::size_t i = m_sprites.size(); i-- > 0;) {
        gstage::OncePartice& p = m_sprites[i];
        gstage::GSpriteGstage* sprite = stageSprite(p);
        sprite->x(sprite->x() + p._vector->x * p._speed);
        sprite->y(sprite->y() + p._vector->y * p._speed);
        // A life of L starts at speed L / 8 and loses 0.05 L in all, so a spark slows but does not
        // turn back.
        p._speed -= 0.05;
        --p._lifeCurrent;
        const double scale = p._lifeTotal > 0 ? static_cast<double>(p._lifeCurrent) / p._lifeTotal * 1.5 : 0.0;
        sprite->_setScale(scale, scale);
        sprite->alpha(AnimationRandom::_random() > 0.85 ? 0 : 1);
        if (p._lifeCurrent <= 0) {
            // Handed back before the erase, after which p no longer refers to this spark.
            _m_sprite->_setObject(sprite);
            m_sprites.erase(m_sprites.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Also ends a spray made without sparks, which would otherwise stay forever.
    if (m_sprites.empty()) _remove();
}

void EletricParticle::_remove() {
    if (_m_sprite != nullptr)
        for (const auto& p : m_sprites) _m_sprite->_setObject(stageSprite(p));
    // Emptied so that a second call gives no sprite back twice.
    m_sprites.clear();
    AnimationPosition::_remove();
}

}  // namespace morvi::graphics
