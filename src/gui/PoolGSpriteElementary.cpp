/*
 * Wraps the stack pool so that a sprite gets its texture on the way out and loses its parent on
 * the way back.
 */
#include "gui/PoolGSpriteElementary.h"

namespace morvi::gui {

PoolGSpriteElementary::PoolGSpriteElementary(std::int32_t size, std::int32_t growthStep)
    : StackPool<gstage::GSpriteElementary>(size, growthStep) {}

gstage::GSpriteElementary* PoolGSpriteElementary::_getObject(std::shared_ptr<platform::Texture> texture) {
    gstage::GSpriteElementary* sprite = take();
    sprite->_setTexture(std::move(texture));
    return sprite;
}

void PoolGSpriteElementary::_setObjectToPool(gstage::GSpriteElementary* object) {
    if (!object) return;
    // Detached first; otherwise a free sprite would stay in its old parent's display tree.
    if (object->parent()) object->parent()->removeChild(*object);
    giveBack(object);
}

}  // namespace morvi::gui
