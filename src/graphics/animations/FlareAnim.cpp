/*
 * Turns two flares in opposite directions inside one container. The constructor borrows the three
 * sprites from the shared pool, and the destructor returns them. The flares turn only when _update
 * is called, by a fixed angle per call times _speed.
 */
#include "graphics/animations/FlareAnim.h"

#include "config/BitmapkontextNames.h"
#include "graphics/animations/AnimationPicture.h"
#include "gui/StaticManager.h"

namespace morvi::graphics {

using gui::StaticManager;

FlareAnim::FlareAnim(std::int32_t textureA, std::int32_t texureB) {
    m_container = StaticManager::_getSprite();
    m_btnShopSkinFlare1 = StaticManager::_getSprite(
        AnimationPicture::_texture(textureA == -1 ? config::BitmapkontextNames::flareAnim1 : textureA));
    m_btnShopSkinFlare2 = StaticManager::_getSprite(
        AnimationPicture::_texture(texureB == -1 ? config::BitmapkontextNames::flareAnim2 : texureB));
    m_btnShopSkinFlare1->blendMode(platform::BlendMode::Add);
    m_btnShopSkinFlare2->blendMode(platform::BlendMode::Add);
    // The second flare lies behind the first.
    m_container->addChild(*m_btnShopSkinFlare2);
    m_container->addChild(*m_btnShopSkinFlare1);
    _setSize(1);
}

FlareAnim::~FlareAnim() {
    // The container goes back too, so the owner must not use it after this.
    StaticManager::_setSprite(m_btnShopSkinFlare1);
    StaticManager::_setSprite(m_btnShopSkinFlare2);
    StaticManager::_setSprite(m_container);
}

void FlareAnim::_setSize(double size) {
    // Sets the scale afresh, not on top of the last one: size 2 gives 1.6 and 2.
    m_btnShopSkinFlare1->_setScale(0.8 * size, 0.8 * size);
    m_btnShopSkinFlare2->_setScale(size, size);
}

void FlareAnim::_update() {
    // A _speed of 0 stops both flares, and a negative one swaps their directions.
    m_btnShopSkinFlare1->rotation(m_btnShopSkinFlare1->rotation() + 0.01 * _speed);
    m_btnShopSkinFlare2->rotation(m_btnShopSkinFlare2->rotation() - 0.015 * _speed);
}

}  // namespace morvi::graphics
