/*
 * Passes each call straight to the texture or the registry and keeps no state of its own.
 */
#include "gstage/GTexture.h"

namespace morvi::gstage {

// By the header's formula, a picture 100 pixels wide with trim offset 4 and regX 0 gets the pivot
// 100 * -0.5 + 4 = -46.
void GTexture::_setRegistrationPoint(platform::Texture& texture, double regX, double regY) {
    texture.setRegistrationPoint(regX, regY);
}

std::shared_ptr<platform::Texture> GTexture::_createFromBitmap(platform::TextureRegistry& registry,
                                                               const std::string& id,
                                                               const platform::Picture& bitmap, double scaleFactor) {
    return registry.createTexture(id, bitmap, scaleFactor);
}

std::shared_ptr<platform::Texture> GTexture::_getTextureById(const platform::TextureRegistry& registry,
                                                             const std::string& id) {
    return registry.getTexture(id);
}

}  // namespace morvi::gstage
