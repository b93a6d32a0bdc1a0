/*
 * Dresses the base fish in the blue pictures and sets its fins.
 */
#include "graphics/background/BigAngryFishBlue.h"

#include "config/BitmapkontextNames.h"
#include "graphics/animations/AnimationPicture.h"

namespace morvi::graphics {

using config::BitmapkontextNames;

BigAngryFishBlue::BigAngryFishBlue(std::int32_t posX, std::int32_t posY, double rotation)
    : BigAngryFish(posX, posY, rotation) {
    // The base constructor could not make this call: there it would reach the base's own empty
    // version.
    _setTexturesAndOffsets();
}

void BigAngryFishBlue::_setTexturesAndOffsets() {
    m_body->_setTexture(AnimationPicture::_texture(BitmapkontextNames::menuBlueFish));
    m_eyes->_setTexture(AnimationPicture::_texture(BitmapkontextNames::menuEyesFish));
    m_leftHand->_setTexture(AnimationPicture::_texture(BitmapkontextNames::menuHandLeftBlueFish));
    m_rightHand->_setTexture(AnimationPicture::_texture(BitmapkontextNames::menuHandRightBlueFish));
    // The base update only rotates the fins, so these offsets stay as set here.
    m_leftHand->x(-47);
    m_leftHand->y(-30);
    m_rightHand->x(50);
    m_rightHand->y(-33);
}

}  // namespace morvi::graphics
