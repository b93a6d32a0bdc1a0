#pragma once
// The tap-area manager's rectangles (40, growing by 10). The manager takes a
// rectangle off its layer before it gives it back.

#include <cstdint>
#include <memory>

#include "gstage/GuiButton.h"
#include "gstage/StackPool.h"
#include "platform/render/Texture.h"

namespace morvi::gstage {

class PoolGuiButton : public StackPool<GuiButton> {
public:
    PoolGuiButton(std::int32_t size, std::int32_t growthStep) : StackPool<GuiButton>(size, growthStep) {}

    // The texture, then the layer index.
    GuiButton* _getObject(std::shared_ptr<platform::Texture> texture, std::int32_t layerIndex);
    // Cleaned, not detached. None is ignored.
    void _setObjectToPool(GuiButton* object) { giveBack(object); }
};

}  // namespace morvi::gstage
