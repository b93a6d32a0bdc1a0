#pragma once
// The shared swaying planes: handed out showing a texture, taken back off
// their parent and cleaned. Each plane draws its starting phase from the
// random source when it is built.

#include <cstdint>
#include <functional>
#include <memory>

#include "gstage/Plane.h"
#include "gstage/StackPool.h"
#include "platform/render/Texture.h"

namespace morvi::gui {

class PoolPlane : public gstage::StackPool<gstage::Plane> {
public:
    // random: uniform in [0, 1); kept for the planes of later growth steps.
    PoolPlane(std::int32_t size, std::int32_t growthStep, std::function<double()> random);

    gstage::Plane* _getObject(std::shared_ptr<platform::Texture> texture = nullptr);
    // None is ignored.
    void _setObjectToPool(gstage::Plane* object);
};

}  // namespace morvi::gui
