/*
 * Looks up effect textures by sprite id and turns a failed lookup into a null texture, which _take
 * hands on to the pool like any other.
 */
#include "graphics/animations/AnimationPicture.h"

#include <set>

#include "config/GraphicsDatabase.h"
#include "platform/data/IllegalOperationError.h"
#include "platform/debug/debugLog.h"

namespace morvi::graphics {

std::shared_ptr<platform::Texture> AnimationPicture::_texture(std::int32_t textureId) {
    // Just IllegalOperationError becomes null; other exceptions go on to the caller.
    try {
        return config::GraphicsDatabase::_getTexture(textureId);
    } catch (const platform::IllegalOperationError& e) {
        static std::set<std::int32_t> told;
        // insert reports true just for an id new to the set.
        if (told.insert(textureId).second)
            platform::debugLog("effects", "no picture for sprite id %d (%s)", textureId, e.what());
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
