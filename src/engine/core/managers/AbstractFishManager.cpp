/*
 * Taps and shot hits share one life rule; a tap brings its own hold, whereas o_shotHit leaves hold
 * and release to its caller.
 */
#include "engine/core/managers/AbstractFishManager.h"

#include <memory>

#include "engine/core/GameEngine.h"
#include "engine/core/vo/FishLifesVO.h"
#include "engine/core/vo/FishShotVO.h"

namespace morvi::engine {

void AbstractFishManager::_clickOnEntity(const SettingsPtr& record) {
    o_hold();
    o_createActionOnEntity(record);
    dispatchIfHeard(SIGNAL_CLICK_ON_ENTITY, record);
    o_release();
}

void AbstractFishManager::o_createActionOnEntity(const SettingsPtr& record) {
    auto* fish = dynamic_cast<FishLifesVO*>(record.get());
    if (!fish) return;
    // Ice takes the whole hit: a frozen piece with 1 life needs two hits, the first melting it,
    // the second taking it to 0.
    if (fish->_freeze)
        fish->_freeze = false;
    else
        --fish->_lifes;
    dispatchIfHeard(SIGNAL_ENTITY_CHANGED_STATUS, record);
    if (fish->_lifes <= 0) {
        dispatchIfHeard(SIGNAL_ENTITY_DESTROY_IN_ENGINE, record, true, true);
        // Runs before the removal, so shots made by the action join the piece's cell while it is
        // still there.
        _createAction(record);
        m_gameEngine._removeEntity(record);
    }
}

void AbstractFishManager::_createAction(const SettingsPtr&) {}

void AbstractFishManager::o_shotHit(const SettingsPtr& on, const SettingsPtr& shot) {
    m_gameEngine._removeEntity(shot);
    o_createActionOnEntity(on);
}

void AbstractFishManager::o_createShot(std::int32_t x, std::int32_t y, std::int32_t move) {
    m_gameEngine._createEntity(std::make_shared<FishShotVO>(move, x, y));
}

}  // namespace morvi::engine
