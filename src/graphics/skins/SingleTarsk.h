#pragma once
// One rising bubble of a bubble column: it grows and fades in on the base
// point for 61 frames, then rises wobbling and swaying, and starts over
// once it has risen its length.

#include "graphics/animations/SineParticle.h"
#include "gstage/GSpriteElementary.h"

namespace morvi::graphics {

class SingleTarsk {
public:
    SingleTarsk(double startX, double startY, double speed, double length);
    SingleTarsk(const SingleTarsk&) = delete;
    SingleTarsk& operator=(const SingleTarsk&) = delete;

    void _update();
    gstage::GSpriteElementary* _getGraphics() const { return m_sprite; }
    void _dispose();

    double _fullScale() const { return m_scaleOffset; }
    double _travelled() const { return m_sineParticle._currentLength; }

private:
    void o_reset();

    SineParticle m_sineParticle;
    gstage::GSpriteElementary* m_sprite = nullptr;
    double m_startX;
    double m_startY;
    double m_length;
    double m_scaleOffset;
    double m_time = 0;
    double m_sineTime;
    double m_aplitudeSpeed;
};

}  // namespace morvi::graphics
