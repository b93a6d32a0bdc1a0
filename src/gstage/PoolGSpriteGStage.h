#pragma once
// The in-game stage's sprites (100, growing by 20 in the game): handed out
// showing a texture in a layer, taken back off their parent.

#include <cstdint>
#include <memory>

#include "gstage/GSpriteGstage.h"
#include "gstage/StackPool.h"
#include "platform/render/Texture.h"

namespace morvi::gstage {

class PoolGSpriteGStage : public StackPool<GSpriteGstage> {
public:
    PoolGSpriteGStage(std::int32_t size, std::int32_t growthStep);

    // The texture first, then the layer index.
    GSpriteGstage* _getObject(std::int32_t indexLayer, std::shared_ptr<platform::Texture> texture);
    // Detached from its parent, cleaned, next to be handed out. None is ignored.
    void _setObject(GSpriteGstage* object);
};

}  // namespace morvi::gstage
