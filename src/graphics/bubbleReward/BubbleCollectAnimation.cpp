/*
 * Plays the collecting of a reward as a chain: _breakBubble starts a burst and the flare, the
 * flare's arrival adds the gold and sets a timer, and the timer sends the finish signal. The draw
 * hook drives the flare and clears away finished bursts.
 */
#include "graphics/bubbleReward/BubbleCollectAnimation.h"

#include <algorithm>
#include <memory>

#include "gui/LayerConfig.h"
#include "gui/PositionManager.h"
#include "gui/PositionsDefinition.h"
#include "playerProfile/GoldLogic.h"

namespace morvi::graphics {

BubbleCollectAnimation::BubbleCollectAnimation(platform::Runtime& runtime, double timeOutToDispatch)
    : gui::GSpriteGUI(gui::LayerConfig::NEWS, 0), m_runtime(runtime), m_timeOutToDispatch(timeOutToDispatch) {
    const auto goal = gui::PositionManager::_getPosition(gui::PositionsDefinition::_BUTTON_GOLD);
    // The offsets move the goal from the button's position into the button: 100, 20 becomes 157,
    // 57.
    m_goalX = goal.x + 57;
    m_goalY = goal.y + 37;
    drawHook([this] { o_step(); });
}

BubbleCollectAnimation::~BubbleCollectAnimation() {
    // The hook and the timers capture this object, so both are cut off before its members go.
    drawHook(nullptr);
    _dispose();
    for (const auto id : m_timers) m_runtime.clearTimeout(id);
    for (auto& burst : m_bursts) removeChild(*burst);
    // The flare becomes a child only in _breakBubble, hence the check of its parent.
    if (m_flare._getGraphics()->parent() == this) removeChild(*m_flare._getGraphics());
}

void BubbleCollectAnimation::_breakBubble(std::int32_t startX, std::int32_t startY, std::int32_t reward) {
    m_reward = reward;
    m_flare._init(startX, startY, static_cast<std::int32_t>(m_goalX), static_cast<std::int32_t>(m_goalY));
    auto burst = std::make_unique<ExplosionBoubbleAnimation>();
    burst->x(startX);
    burst->y(startY);
    addChild(*burst);
    m_bursts.push_back(std::move(burst));
    addChild(*m_flare._getGraphics());
    m_flare._hideAndStop();
    m_flare._setDefault();
    m_flare._playAndShow();
    m_arrivalSlot = m_flare.SIGNAL_GOLD_ANIMATION_FINISH.connect([this] { o_flareArrived(); });
}

void BubbleCollectAnimation::o_step() {
    // Bursts that ended on an earlier drawing leave before this one walks the children.
    for (auto it = m_bursts.begin(); it != m_bursts.end();) {
        if ((*it)->_isFinished()) {
            // The burst leaves the child list before erase destroys it.
            removeChild(**it);
            it = m_bursts.erase(it);
        } else {
            ++it;
        }
    }
    m_flare._update();
}

void BubbleCollectAnimation::o_flareArrived() {
    // Each _breakBubble connects anew, so this connection is dropped once it has served.
    m_arrivalSlot.disconnect();
    playerProfile::GoldLogic::_addGold(m_reward);
    // The callback needs the timer's id, which is known only after setTimeout returns; the shared
    // holder is filled in then.
    auto id = std::make_shared<platform::TimerId>(0);
    *id = m_runtime.setTimeout(m_timeOutToDispatch, [this, id] {
        std::erase(m_timers, *id);
        SINGLA_FINISH_ANIMATION.dispatch(m_userData);
    });
    m_timers.push_back(*id);
}

// Only listeners are dropped here. Pending timers stay until the destructor clears them.
void BubbleCollectAnimation::_dispose() {
    m_arrivalSlot.disconnect();
    m_flare.SIGNAL_GOLD_ANIMATION_FINISH.removeAll();
    SINGLA_FINISH_ANIMATION.removeAll();
}

}  // namespace morvi::graphics
