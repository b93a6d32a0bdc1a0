#pragma once
// A puff of pictures flying out from a point and shrinking; dead particles
// leave the list by taking its last record into their place.

#include <cstdint>
#include <vector>

#include "graphics/animations/AnimationPosition.h"
#include "gstage/OncePartice.h"

namespace morvi::graphics {

class PoopParticle : public AnimationPosition {
public:
    PoopParticle(std::int32_t particles, std::int32_t size);

    void _init() override;
    // Gives back every picture still shown.
    void _remove() override;
    void _update() override;

private:
    std::int32_t m_particles;
    std::int32_t m_size;
    std::vector<std::int32_t> m_ids;
    std::vector<gstage::OncePartice> m_sprites;
};

}  // namespace morvi::graphics
