#pragma once
// Ten golden flares flying out in a ring from a point and shrinking away over
// 80 frames: the star burst of a newly completed training.

#include <array>
#include <cstdint>

#include "gui/GSpriteGUI.h"
#include "gstage/GSpriteElementary.h"

namespace morvi::achievements {

class StarAnimationSimple {
public:
    static constexpr std::int32_t PARTICLES = 10;
    static constexpr std::int32_t LIFE = 80;

    StarAnimationSimple();
    ~StarAnimationSimple();
    StarAnimationSimple(const StarAnimationSimple&) = delete;
    StarAnimationSimple& operator=(const StarAnimationSimple&) = delete;

    void _playAndShow(double x, double y);
    void _update();
    gui::GSpriteGUI* _getGraphics() const { return m_graphics; }
    bool _isActive() const { return m_active; }

    struct Particle {
        gstage::GSpriteElementary* sprite = nullptr;
        double dx = 0, dy = 0;
        double speed = 0;
        std::int32_t life = 0;
        std::int32_t lifeTotal = LIFE;
    };
    const std::array<Particle, PARTICLES>& _particles() const { return m_particles; }

private:
    gui::GSpriteGUI* m_graphics;
    bool m_active = false;
    std::array<Particle, PARTICLES> m_particles{};
};

}  // namespace morvi::achievements
