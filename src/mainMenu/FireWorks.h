#pragma once
// The particle celebration: orange bursts that may scatter into sparks and
// falling sparkles, and a fan of yellow rays. Every particle is a pooled
// sprite with additive blending on the effect's own GUI node, moved and
// shrunk frame by frame by the owner's _update.

#include <cstdint>
#include <vector>

#include "gstage/OncePartice.h"
#include "gui/GSpriteGUI.h"
#include "platform/runtime/Runtime.h"

namespace morvi::mainMenu {

class FireWorks {
public:
    static constexpr std::int32_t FORCE_PARTICLES = 30;
    static constexpr std::int32_t BURST_AT_ONCE = 30;
    static constexpr std::int32_t BURST_DELAYED = 40;
    static constexpr std::uint32_t BURST_COLOR = 0xFF6600;
    static constexpr std::uint32_t FORCE_COLOR = 0xFFFF00;

    // The runtime's one-shot timers bring the delayed burst particles; it
    // must outlive the effect. The pools must exist.
    explicit FireWorks(platform::Runtime& runtime);
    ~FireWorks();
    FireWorks(const FireWorks&) = delete;
    FireWorks& operator=(const FireWorks&) = delete;

    // The owner adds it to and removes it from its GUI layer.
    gui::GSpriteGUI* _getGraphics() const { return m_graphics; }
    // soft: the orange burst; not soft: the rays of _showForce.
    void _showFireworks(bool soft, double posX, double posY);
    void _showForce(double posX, double posY);
    // Once per frame from the owner.
    void _update();

    const std::vector<gstage::OncePartice>& _getParticles() const { return m_particles; }
    const std::vector<gstage::OncePartice>& _getRedParticles() const { return m_redParticles; }
    const std::vector<gstage::OncePartice>& _getSparkleParticles() const { return m_sparkleParticles; }
    const std::vector<gstage::OncePartice>& _getForceParticles() const { return m_forceParticles; }

private:
    struct Spread {
        double x, y, angle;
    };
    Spread o_spread(double posX, double posY) const;
    gstage::OncePartice o_particle(double x, double y, double alpha, std::uint32_t tint, std::int32_t life,
                                   double speed, double angle, bool forceSprite);
    void o_generateParticle(double posX, double posY, double angle, std::uint32_t color);
    void generateForceParticle(double posX, double posY, double angle, std::uint32_t color);
    void _spawnGreenParticle(const gstage::OncePartice& oncePartice);
    void _spawnSparkleParticle(const gstage::OncePartice& oncePartice);
    // Swaps the last particle into its place and pools its sprite.
    static void o_remove(std::vector<gstage::OncePartice>& list, std::size_t index);

    platform::Runtime& m_runtime;
    gui::GSpriteGUI* m_graphics;
    std::vector<gstage::OncePartice> m_particles;
    std::vector<gstage::OncePartice> m_redParticles;
    std::vector<gstage::OncePartice> m_sparkleParticles;
    std::vector<gstage::OncePartice> m_forceParticles;
    std::vector<platform::TimerId> m_timers;
};

}  // namespace morvi::mainMenu
