#pragma once
// A projectile a boss throws at a cell: a picture tweened from the start to
// the goal over the flight time, with a flash at each end and a trail. The
// arrival callback comes once, on the shot's own update whose number is the
// flight time; the shot then fades out and removes itself.

#include <cstdint>
#include <functional>

#include "foundation/GTweenRef.h"
#include "gstage/Animation.h"
#include "gstage/GSpriteGstage.h"

namespace morvi::graphics {

class FlyProjectileEngine : public gstage::Animation {
public:
    explicit FlyProjectileEngine(std::int32_t time = 30, double randomStart = 0, double randomEnd = 0,
                                 bool orientedRotation = false);

    void _init() override;
    void _remove() override;
    virtual void _setPosition(double x, double y);
    virtual void _setEndPosition(double x, double y);
    // At least one frame: a shot that never arrives would hold its boss's move for good.
    virtual void _setTime(std::int32_t time);

    std::function<void()> _completed;
    gstage::GSpriteGstage* _projectile = nullptr;

protected:
    // What tells the two shots apart.
    struct Look {
        std::int32_t main;
        std::int32_t startFlash;
        std::int32_t endFlash;
        double endFlashAlphaStep;
        double endFlashScaleStep;
    };

    // The flashes, the main picture and the flight.
    void o_shotInit(const Look& look);
    // One frame of the flashes, the arrival and the fade.
    void o_shotUpdate(const Look& look);
    bool o_allGone() const { return m_startFlash == nullptr && _projectile == nullptr && m_endFlash == nullptr; }
    foundation::GTween* o_flight() { return m_tween.get(); }
    double o_startX() const { return m_startX + m_startOffsetX; }
    double o_startY() const { return m_startY + m_startOffsetY; }

private:
    void o_release(gstage::GSpriteGstage*& sprite);

    double m_startOffsetX = 0;
    double m_startOffsetY = 0;
    double m_goalOffsetX = 0;
    double m_goalOffsetY = 0;
    double m_startX = 0;
    double m_startY = 0;
    double m_goalX = 0;
    double m_goalY = 0;
    std::int32_t m_time;
    foundation::GTweenRef m_tween;
    bool m_oriented;
    double m_angle = 0;
    std::int32_t m_arrival = 1;
    gstage::GSpriteGstage* m_startFlash = nullptr;
    gstage::GSpriteGstage* m_endFlash = nullptr;
};

}  // namespace morvi::graphics
