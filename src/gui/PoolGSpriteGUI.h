#pragma once
// The shared GUI sprites, built for layer 0 at depth 0: handed out for a
// layer and depth with a texture, taken back off their parent and cleaned.

#include <cstdint>
#include <memory>

#include "gstage/StackPool.h"
#include "gui/GSpriteGUI.h"
#include "platform/render/Texture.h"

namespace morvi::gui {

class PoolGSpriteGUI : public gstage::StackPool<GSpriteGUI> {
public:
    PoolGSpriteGUI(std::int32_t size, std::int32_t growthStep);

    GSpriteGUI* _getObject(std::int32_t layerId = 0, std::shared_ptr<platform::Texture> texture = nullptr,
                           std::int32_t depth = 0);
    // None is ignored.
    void _setObjectToPool(GSpriteGUI* object);
};

}  // namespace morvi::gui
