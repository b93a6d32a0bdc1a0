/*
 * Changes the lives of a run of same-kind fish, one fish at a time over many updates.
 * _createChangeLifes stores the values and opens the guard for _createActionOnGrid, which fills
 * m_queue from the fish on the cell. _update then handles one fish per step, going on from the one
 * changed last, and signals completion when the queue runs dry.
 */
#include "engine/core/managers/BossTransformMediator.h"

#include <memory>

#include "engine/core/GameEngine.h"
#include "engine/core/managers/NearestChain.h"
#include "engine/core/vo/FishLifesVO.h"
#include "engine/core/vo/FishShotVO.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::engine {

namespace {

// Longer queues step faster: 12 entries give 6 - 2 = 4, 10 give 4.33 cut to 4, and 31 or more give
// 0.
std::int32_t delayForQueue(std::size_t length) {
    const double delay = 6.0 - static_cast<double>(length) / 6.0;
    return delay < 0 ? 0 : static_cast<std::int32_t>(delay);
}

}  // namespace

void BossTransformMediator::_createChangeLifes(std::int32_t xGrid, std::int32_t yGrid, std::int32_t maxTransforms,
                                               std::int32_t increaseLifes, bool relative, bool circleLifes) {
    m_maxTransforms = maxTransforms;
    m_increaseLifes = increaseLifes;
    m_relative = relative;
    m_circleLifes = circleLifes;
    // The destructor closes the guard again even when the action throws.
    struct Allow {
        bool& dontUse;
        explicit Allow(bool& flag) : dontUse(flag) { dontUse = false; }
        ~Allow() { dontUse = true; }
    } allow(m_dontUse);
    _createActionOnGrid(xGrid, yGrid);
}

void BossTransformMediator::_createActionOnGrid(std::int32_t gridX, std::int32_t gridY) {
    if (m_dontUse) throw platform::IllegalOperationError("pouzivat metodu _createChangeLifes");
    o_hold();
    m_calculating = true;
    std::int32_t budget = m_maxTransforms;
    const std::vector<SettingsPtr> onCell = m_gameEngine._getEntitiesOnGrid(gridX, gridY);
    for (const SettingsPtr& record : onCell) {
        if (budget <= 0) break;
        if (!dynamic_cast<const FishLifesVO*>(record.get())) continue;
        // Looked up first so that a fish still waiting from an earlier call is neither queued
        // twice nor charged to the budget.
        if (indexOf(record) < 0) {
            m_queue.emplace_back(record, m_increaseLifes, m_relative, m_circleLifes);
            --budget;
        }
        const std::vector<SettingsPtr>& sameKind = m_gameEngine._getDataStructure()->_getEntitiesByType(record->_id);
        // One more than the budget, since the loop below skips the record itself if the chain
        // contains it.
        const std::vector<SettingsPtr> chain = _sortNerestByLife(record, sameKind, budget + 1);
        for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
            if (*link != record && indexOf(*link) < 0) {
                m_queue.emplace_back(*link, m_increaseLifes, m_relative, m_circleLifes);
                --budget;
            }
            if (budget <= 0) break;
        }
        if (budget <= 0) break;
    }
    m_delayDefault = delayForQueue(m_queue.size());
    // Zero drops to -1 in the next _update, so the first step comes without a wait.
    m_delayToNextShot = 0;
    m_calculating = false;
    o_release();
    SuperWeaponManager::_createActionOnGrid(gridX, gridY);
    // Nothing to change: done at once, so that the boss releases its hold.
    if (m_queue.empty()) dispatchIfHeard(SIGNAL_TRANSFORM_COMPLETED);
}

void BossTransformMediator::_update() {
    // The counter must fall below 0 before a step: a delay of 4 is followed by four idle updates
    // and the step on the fifth.
    if (m_delayToNextShot >= 0) --m_delayToNextShot;
    if (m_delayToNextShot >= 0 || m_queue.empty()) return;
    // A fish that has left the grid since it was queued is passed over.
    while (!m_queue.empty()) {
        std::optional<TransformType> next;
        if (m_lastSettings) {
            const std::size_t index = o_findNeares();
            next = m_queue[index];
            o_removeFast(index);
        } else {
            next = m_queue.front();
            m_queue.erase(m_queue.begin());
        }
        if (!m_gameEngine._isEntityOnGrid(next->_settingsVO)) continue;
        if (m_lastSettings) {
            const SettingsVO& from = *m_lastSettings->_settingsVO;
            const SettingsVO& to = *next->_settingsVO;
            dispatchIfHeard(SIGNAL_ANIMATE_CHAIN, from._xGrid, from._yGrid, to._xGrid, to._yGrid);
        }
        // Kept even if the change destroys the fish: its record still gives the cell the next step
        // starts from.
        m_lastSettings = next;
        o_changeLifes(*next);
        break;
    }
    // Also reached when the remaining fish had all left the grid, so completion can be signalled
    // without a last change.
    if (m_queue.empty()) {
        m_lastSettings.reset();
        dispatchIfHeard(SIGNAL_TRANSFORM_COMPLETED);
    }
    m_delayToNextShot = m_delayDefault;
}

void BossTransformMediator::_clean() {
    m_queue.clear();
    m_lastSettings.reset();
}

std::int32_t BossTransformMediator::indexOf(const SettingsPtr& record) const {
    for (std::size_t i = 0; i < m_queue.size(); ++i)
        if (m_queue[i]._settingsVO == record) return static_cast<std::int32_t>(i);
    return -1;
}

std::vector<SettingsPtr> BossTransformMediator::_sortNerestByLife(const SettingsPtr& start,
                                                                  std::vector<SettingsPtr> list,
                                                                  std::int32_t max) const {
    return NearestChain::_sortNerestByLife(start, std::move(list), max);
}

std::size_t BossTransformMediator::o_findNeares() const {
    return NearestChain::_findNearest(m_queue, *m_lastSettings->_settingsVO,
                                      [](const TransformType& entry) -> const SettingsVO& { return *entry._settingsVO; });
}

void BossTransformMediator::o_removeFast(std::size_t index) { NearestChain::_removeFast(m_queue, index); }

void BossTransformMediator::o_changeLifes(const TransformType& entry) {
    const SettingsPtr& record = entry._settingsVO;
    // Relies on the first fish having passed a dynamic_cast and on the rest of its chain sharing
    // its _id.
    auto& fish = static_cast<FishLifesVO&>(*record);
    if (fish._freeze) {
        fish._freeze = false;
    } else {
        fish._lifes = entry._relative ? fish._lifes + entry._lifess : entry._lifess;
        // Circle wraps the lives within 1 to 4: 4 + 1 = 5 becomes 1 and 1 - 1 = 0 becomes 4, so a
        // step cannot destroy the fish by lowering its lives. Without it 5 is cut to 4 and 0
        // destroys the fish.
        if (entry._circle) {
            if (fish._lifes <= 0)
                fish._lifes = 4;
            else if (fish._lifes > 4)
                fish._lifes = 1;
        }
        if (fish._lifes > 4) fish._lifes = 4;
    }
    dispatchIfHeard(SIGNAL_ENTITY_CHANGED_STATUS, record);
    if (fish._lifes <= 0) {
        dispatchIfHeard(SIGNAL_ENTITY_DESTROY_IN_ENGINE, record, true, true);
        // Removed before its shots exist, the reverse of the shared life rule, and the kind's own
        // action is not run. The entry keeps the record alive for the reads below.
        m_gameEngine._removeEntity(record);
        o_createShots(fish._xGrid, fish._yGrid);
    }
}

void BossTransformMediator::o_createShots(std::int32_t x, std::int32_t y) {
    for (std::int32_t move : {TileNode::_MOVE_N, TileNode::_MOVE_W, TileNode::_MOVE_S, TileNode::_MOVE_E})
        m_gameEngine._createEntity(std::make_shared<FishShotVO>(move, x, y));
}

}  // namespace morvi::engine
