#pragma once
// The two flares the portal auras throw when they fade: additive pressure
// waves that swell and fade by a tween and give their sprite back at its end.

#include <cstdint>

#include "foundation/GTweenManager.h"
#include "gstage/LayerManager.h"
#include "gstage/PoolGSpriteGStage.h"

namespace morvi::graphics {

class PortalFlare {
public:
    PortalFlare() = delete;

    // Frames: int(base + random × spread).
    static void _start(gstage::PoolGSpriteGStage& pool, gstage::LayerManager& layers, foundation::GTweenManager& tweens,
                       double x, double y, double base, double spread);
};

}  // namespace morvi::graphics
