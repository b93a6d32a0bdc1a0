#include "graphics/animations/AnimationPicture.h"

#include <iostream>
#include <set>

#include "config/GraphicsDatabase.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::graphics {

std::shared_ptr<platform::Texture> AnimationPicture::_texture(std::int32_t textureId) {
    try {
        return config::GraphicsDatabase::_getTexture(textureId);
    } catch (const platform::IllegalOperationError& e) {
        static std::set<std::int32_t> told;
        if (told.insert(textureId).second)
            std::cerr << "effects: no picture for sprite id " << textureId << " (" << e.what() << ")\n";
        return nullptr;
    }
}

gstage::GSpriteGstage* AnimationPicture::_take(gstage::PoolGSpriteGStage& pool, std::int32_t layer,
                                               std::int32_t textureId, platform::BlendMode blend) {
    gstage::GSpriteGstage* sprite = pool._getObject(layer, _texture(textureId));
    sprite->blendMode(blend);
    return sprite;
}

}  // namespace morvi::graphics
