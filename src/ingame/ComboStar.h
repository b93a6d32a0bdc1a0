#pragma once
// One star line of the combo meter: a line and a star that lights up with a
// flash and a burst when the running score reaches its mark.

#include <cstdint>

#include "gstage/GSpriteElementary.h"

namespace morvi::ingame {

class ComboStar {
public:
    static constexpr std::int32_t GAIN_UPDATES = 80;

    ComboStar();
    ~ComboStar();
    ComboStar(const ComboStar&) = delete;
    ComboStar& operator=(const ComboStar&) = delete;

    void _setActivate(bool activated);
    bool _getActivated() const { return m_activated; }
    void _update();
    gstage::GSpriteElementary* _getGraphics() const { return m_root; }

    // The score at which the star is gained.
    double _showAnimationOn = 0;

    gstage::GSpriteElementary* _getStar() const { return m_star; }
    gstage::GSpriteElementary* _getEffect() const { return m_effect; }
    gstage::GSpriteElementary* _getFlare() const { return m_flare; }
    std::int32_t _getUpdatesLeft() const { return m_updatesLeft; }

private:
    gstage::GSpriteElementary* m_root;
    gstage::GSpriteElementary* m_line;
    gstage::GSpriteElementary* m_star;
    gstage::GSpriteElementary* m_effect;
    gstage::GSpriteElementary* m_flare;
    bool m_activated = false;
    double m_flash = 0;
    std::int32_t m_updatesLeft = 0;
};

}  // namespace morvi::ingame
