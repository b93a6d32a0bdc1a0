/*
 * Lends GUI sprites from a stack pool, setting layer, texture and depth anew at each handout.
 */
#include "gui/PoolGSpriteGUI.h"

namespace morvi::gui {

PoolGSpriteGUI::PoolGSpriteGUI(std::int32_t size, std::int32_t growthStep)
    : StackPool<GSpriteGUI>(size, growthStep, [] { return std::make_unique<GSpriteGUI>(0, 0); }) {}

GSpriteGUI* PoolGSpriteGUI::_getObject(std::int32_t layerId, std::shared_ptr<platform::Texture> texture,
                                       std::int32_t depth) {
    GSpriteGUI* sprite = take();
    // Replaces the layer 0 and depth 0 the factory built it with, or whatever its last user had
    // set.
    sprite->_init2(layerId, std::move(texture), depth);
    return sprite;
}

void PoolGSpriteGUI::_setObjectToPool(GSpriteGUI* object) {
    if (!object) return;
    if (object->parent()) object->parent()->removeChild(*object);
    giveBack(object);
}

}  // namespace morvi::gui
