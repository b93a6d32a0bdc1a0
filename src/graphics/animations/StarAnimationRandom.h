#pragma once
// A group of twinkling stars that runs by itself while it is drawn.

#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/animations/StarElement.h"
#include "gstage/GSpriteElementary.h"

namespace morvi::graphics {

class StarAnimationRandom : public gstage::GSpriteElementary {
public:
    // -1 is the star light.
    explicit StarAnimationRandom(std::int32_t texture = -1);
    ~StarAnimationRandom() override;

    // x is cut to a whole unit; the start delay is drawn at random.
    void _addStar(std::int32_t x, double y);
    // Every star goes, then the node leaves the scene.
    void dispose();

    const std::vector<std::unique_ptr<StarElement>>& _stars() const { return m_stars; }

private:
    std::int32_t m_texture;
    std::vector<std::unique_ptr<StarElement>> m_stars;
};

}  // namespace morvi::graphics
