#pragma once
// Collecting a reward bubble: the bubble pops where it was and a coin flare
// flies to the coin button; the coins are added as the flare arrives, and
// the finish signal follows after the finish delay on the runtime's timer.
// It steps after each drawing, so it stands still while hidden.

#include <cstdint>
#include <memory>
#include <vector>

#include "gstage/UserData.h"
#include "graphics/animations/FlyFlare.h"
#include "graphics/bubbleReward/ExplosionBoubbleAnimation.h"
#include "gui/GSpriteGUI.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/Signal.h"

namespace morvi::graphics {

class BubbleCollectAnimation : public gui::GSpriteGUI {
public:
    // The goal is the coin button's place, read now from the layout.
    explicit BubbleCollectAnimation(platform::Runtime& runtime, double timeOutToDispatch = 300);
    ~BubbleCollectAnimation() override;

    void _breakBubble(std::int32_t startX, std::int32_t startY, std::int32_t reward);
    void _setUserData(gstage::UserData userData) { m_userData = std::move(userData); }
    void _dispose();

    // Once per _breakBubble, the finish delay after the coins were added.
    platform::Signal<const gstage::UserData&> SINGLA_FINISH_ANIMATION;

    FlyFlare& _getFlare() { return m_flare; }

private:
    void o_step();
    void o_flareArrived();

    platform::Runtime& m_runtime;
    double m_timeOutToDispatch;
    double m_goalX = 0;
    double m_goalY = 0;
    std::int32_t m_reward = 0;
    gstage::UserData m_userData;
    FlyFlare m_flare{0xF7DC16};
    std::vector<std::unique_ptr<ExplosionBoubbleAnimation>> m_bursts;
    platform::Connection m_arrivalSlot;
    std::vector<platform::TimerId> m_timers;
};

}  // namespace morvi::graphics
