/*
 * Owns a set of stars and steps them from its draw hook, so they advance when the node is drawn.
 * The destructor goes through dispose, which may therefore run a second time.
 */
#include "graphics/animations/StarAnimationRandom.h"

#include "config/BitmapkontextNames.h"
#include "graphics/animations/AnimationRandom.h"

namespace morvi::graphics {

StarAnimationRandom::StarAnimationRandom(std::int32_t texture)
    : m_texture(texture == -1 ? config::BitmapkontextNames::starLight : texture) {
    drawHook([this] {
        for (auto& star : m_stars) star->_update();
    });
}

StarAnimationRandom::~StarAnimationRandom() { dispose(); }

void StarAnimationRandom::_addStar(std::int32_t x, double y) {
    auto star = std::make_unique<StarElement>(m_texture);
    star->x(x);
    star->y(y);
    star->_setDefault(static_cast<std::int32_t>(AnimationRandom::_random() * 90));
    // The scene gets a reference while m_stars keeps ownership; moving the unique_ptr leaves the
    // star at the same address.
    addChild(*star);
    m_stars.push_back(std::move(star));
}

void StarAnimationRandom::dispose() {
    // The hook captures this, so it is cleared before the stars go. They leave the scene before
    // clear() destroys them.
    drawHook(nullptr);
    for (auto& star : m_stars) removeChild(*star);
    m_stars.clear();
    if (parent() != nullptr) parent()->removeChild(*this);
}

}  // namespace morvi::graphics
