#pragma once
// A white flash that swells and fades on a point; it ends once its light is
// gone and its hold has run out, then calls its owner back if asked to.

#include <cstdint>
#include <functional>

#include "graphics/animations/AnimationPosition.h"
#include "gstage/GSpriteGstage.h"

namespace morvi::graphics {

class AnimationExplosion : public AnimationPosition {
public:
    void _init() override;
    void _update() override;
    // The callback first, then the end.
    void _remove() override;

    std::function<void()> _callbacCompleted;
    std::int32_t _timeCallBack = 90;

private:
    gstage::GSpriteGstage* m_light = nullptr;
};

}  // namespace morvi::graphics
