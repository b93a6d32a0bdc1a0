#pragma once
// The selection frame of a training's icon: it closes in from 20 beyond its
// size while fading in over 10 frames, then breathes.

#include <cstdint>

#include "achievements/DrawRectagleCorners.h"

namespace morvi::achievements {

class SelectorAchievement {
public:
    static constexpr std::int32_t APPEAR_FRAMES = 10;

    explicit SelectorAchievement(std::int32_t endSize);

    // Restarts the appearing.
    void _start();
    void _update();
    gstage::GSpriteElementary* _getGraphics() const { return m_corners._getGraphics(); }
    double _getSize() const { return m_size; }

private:
    void o_size(double s);

    std::int32_t m_endSize;
    std::int32_t m_startSize;
    std::int32_t m_frame = 0;
    bool m_finished = false;
    double m_phase = 0;
    double m_size = 0;
    DrawRectagleCorners m_corners;
};

}  // namespace morvi::achievements
