#pragma once
// The shared sprites: handed out showing a texture, taken back off their
// parent and cleaned.

#include <cstdint>
#include <memory>

#include "gstage/GSpriteElementary.h"
#include "gstage/StackPool.h"
#include "platform/render/Texture.h"

namespace morvi::gui {

class PoolGSpriteElementary : public gstage::StackPool<gstage::GSpriteElementary> {
public:
    PoolGSpriteElementary(std::int32_t size, std::int32_t growthStep);

    gstage::GSpriteElementary* _getObject(std::shared_ptr<platform::Texture> texture = nullptr);
    // None is ignored.
    void _setObjectToPool(gstage::GSpriteElementary* object);
};

}  // namespace morvi::gui
