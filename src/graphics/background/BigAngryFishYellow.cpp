/*
 * Dresses the base fish in the yellow pictures, with the same eyes as the blue one.
 */
#include "graphics/background/BigAngryFishYellow.h"

#include "config/BitmapkontextNames.h"
#include "graphics/animations/AnimationPicture.h"

namespace morvi::graphics {

using config::BitmapkontextNames;

BigAngryFishYellow::BigAngryFishYellow(std::int32_t posX, std::int32_t posY, double rotation)
    : BigAngryFish(posX, posY, rotation) {
    // This runs after the base constructor, which has to create the four part sprites first.
    _setTexturesAndOffsets();
}

void BigAngryFishYellow::_setTexturesAndOffsets() {
    m_body->_setTexture(AnimationPicture::_texture(BitmapkontextNames::menuYellowFish));
    m_eyes->_setTexture(AnimationPicture::_texture(BitmapkontextNames::menuEyesFish));
    m_leftHand->_setTexture(AnimationPicture::_texture(BitmapkontextNames::menuHandLeftYellowFish));
    m_rightHand->_setTexture(AnimationPicture::_texture(BitmapkontextNames::menuHandRightYellowFish));
    // Each fin sits 5 further out than on the blue fish.
    m_leftHand->x(-52);
    m_leftHand->y(-30);
    m_rightHand->x(55);
    m_rightHand->y(-33);
}

}  // namespace morvi::graphics
