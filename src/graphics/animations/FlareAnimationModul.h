#pragma once
// A node holding one FlareAnim that turns by itself while it is drawn.

#include <cstdint>

#include "graphics/animations/FlareAnim.h"
#include "gstage/GSpriteElementary.h"

namespace morvi::graphics {

class FlareAnimationModul : public gstage::GSpriteElementary {
public:
    // type 1 shows only the first flare, 2 only the second, anything else both.
    explicit FlareAnimationModul(double size = 1, std::int32_t type = 2);
    ~FlareAnimationModul() override;

    FlareAnim& _getFlare() { return m_flare; }
    void dispose();

private:
    FlareAnim m_flare;
};

}  // namespace morvi::graphics
