#pragma once
// Two additive light flares turning against each other; its owner steps it.

#include <cstdint>

#include "gstage/GSpriteElementary.h"

namespace morvi::graphics {

class FlareAnim {
public:
    // -1 picks the standard flare pictures. Needs the shared sprite pool.
    explicit FlareAnim(std::int32_t textureA = -1, std::int32_t texureB = -1);
    ~FlareAnim();
    FlareAnim(const FlareAnim&) = delete;
    FlareAnim& operator=(const FlareAnim&) = delete;

    void _setSize(double size);
    void _update();
    gstage::GSpriteElementary* _getGraphics() { return m_container; }

    gstage::GSpriteElementary* m_btnShopSkinFlare1 = nullptr;
    gstage::GSpriteElementary* m_btnShopSkinFlare2 = nullptr;
    double _speed = 1;

private:
    gstage::GSpriteElementary* m_container = nullptr;
};

}  // namespace morvi::graphics
