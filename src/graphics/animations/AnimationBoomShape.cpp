/*
 * Supplies a tinted, smaller sprite to the inherited burst, which positions and animates it.
 */
#include "graphics/animations/AnimationBoomShape.h"

#include "graphics/Textures.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/PoolGSpriteGStage.h"

namespace morvi::graphics {

gstage::GSpriteGstage* AnimationBoomShape::o_picture() {
    gstage::GSpriteGstage* picture =
        _m_sprite->_getObject(gstage::LayerDepthConfiguration::GRAPHICS, Textures::_byName("fishCross1_shape"));
    picture->_setColor(0xE70033);
    // Starting at 0.82 also shortens the burst: the scale turns negative on update 14.
    picture->_setScale(0.82, 0.82);
    return picture;
}

}  // namespace morvi::graphics
