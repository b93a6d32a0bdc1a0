#pragma once
// A spray of electric sparks flying out from a point, flickering and
// shrinking; a dead spark leaves the list, the others keeping their order.

#include <cstdint>
#include <vector>

#include "graphics/animations/AnimationPosition.h"
#include "gstage/OncePartice.h"

namespace morvi::graphics {

class EletricParticle : public AnimationPosition {
public:
    // -1 is the effects layer.
    EletricParticle(std::int32_t particles, std::int32_t size, std::int32_t layer = -1);

    void _init() override;
    // Gives back every spark still shown.
    void _remove() override;
    void _update() override;

private:
    std::int32_t m_particles;
    std::int32_t m_size;
    std::int32_t m_layer;
    std::vector<std::int32_t> m_ids;
    std::vector<gstage::OncePartice> m_sprites;
};

}  // namespace morvi::graphics
