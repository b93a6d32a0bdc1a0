/*
 * Hands out sprites set up with texture and layer, and takes them back.
 */
#include "gstage/PoolGSpriteGStage.h"

namespace morvi::gstage {

PoolGSpriteGStage::PoolGSpriteGStage(std::int32_t size, std::int32_t growthStep)
    : StackPool<GSpriteGstage>(size, growthStep) {}

GSpriteGstage* PoolGSpriteGStage::_getObject(std::int32_t indexLayer, std::shared_ptr<platform::Texture> texture) {
    GSpriteGstage* sprite = take();
    sprite->_setTexture(std::move(texture));
    sprite->_layerIndex(indexLayer);
    return sprite;
}

// Detaching comes before giveBack, otherwise a free sprite would still hang under its old parent
// when it is handed out again.
void PoolGSpriteGStage::_setObject(GSpriteGstage* object) {
    if (!object) return;
    if (object->parent()) object->parent()->removeChild(*object);
    giveBack(object);
}

}  // namespace morvi::gstage
