#pragma once
// Pictures of the effects: a texture by sprite id that tolerates a sprite
// the atlases lack (a note in the debug output once, and no picture), and a
// stage sprite taken from the pool in a layer with a blending.

#include <cstdint>
#include <memory>

#include "gstage/GSpriteGstage.h"
#include "gstage/PoolGSpriteGStage.h"
#include "platform/render/BlendMode.h"
#include "platform/render/Texture.h"

namespace morvi::graphics {

class AnimationPicture {
public:
    AnimationPicture() = delete;

    static std::shared_ptr<platform::Texture> _texture(std::int32_t textureId);
    // Fresh from the pool, at (0, 0), not yet in its layer.
    static gstage::GSpriteGstage* _take(gstage::PoolGSpriteGStage& pool, std::int32_t layer, std::int32_t textureId,
                                        platform::BlendMode blend = platform::BlendMode::Normal);
};

}  // namespace morvi::graphics
