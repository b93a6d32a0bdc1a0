#pragma once
// A burst of three gold flares that drop from a start point onto a goal and
// vanish, run on the shared tween manager; it can be restarted at any time.

#include <cstdint>

#include "foundation/GTweenRef.h"
#include "gstage/GSpriteElementary.h"

namespace morvi::graphics {

class FlareAchievementGain {
public:
    // Start and goal relative to the node. Needs the shared sprite pool.
    FlareAchievementGain(std::int32_t startX, std::int32_t startY, std::int32_t goalX, std::int32_t goalY);
    ~FlareAchievementGain();
    FlareAchievementGain(const FlareAchievementGain&) = delete;
    FlareAchievementGain& operator=(const FlareAchievementGain&) = delete;

    void _animationStart();
    gstage::GSpriteElementary* _getGraphics() { return m_container; }

private:
    void o_stopTweens();
    void o_takeFlaresOut();

    gstage::GSpriteElementary* m_container = nullptr;
    std::int32_t m_startX;
    std::int32_t m_startY;
    std::int32_t m_goalX;
    std::int32_t m_goalY;
    gstage::GSpriteElementary* m_flare1 = nullptr;
    gstage::GSpriteElementary* m_flare2 = nullptr;
    gstage::GSpriteElementary* m_flare3 = nullptr;
    foundation::GTweenRef m_tween1;
    foundation::GTweenRef m_tween2;
    foundation::GTweenRef m_tween3;
    foundation::GTweenRef m_tweenContainer;
};

}  // namespace morvi::graphics
