#include "engine/core/managers/SuperWeaponTransformDefault.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameEngine.h"
#include "engine/core/managers/NearestChain.h"
#include "engine/core/vo/FishLifesVO.h"
#include "engine/core/vo/FishShotVO.h"

namespace morvi::engine {

namespace {

// The spacing of the steps is fixed when the queue is built: the longer the
// queue, the faster the chain (6 frames a step for up to 6 fish, 1 from 31).
std::int32_t delayForQueue(std::size_t length) {
    const double delay = 6.0 - static_cast<double>(length) / 6.0;
    return delay < 0 ? 0 : static_cast<std::int32_t>(delay);
}

}  // namespace

void SuperWeaponTransformDefault::_createActionOnGrid(std::int32_t gridX, std::int32_t gridY) {
    o_hold();
    m_calculating = true;
    std::int32_t budget = TRANSFORMS;
    const std::vector<SettingsPtr> onCell = m_gameEngine._getEntitiesOnGrid(gridX, gridY);
    for (const SettingsPtr& record : onCell) {
        if (!dynamic_cast<const FishLifesVO*>(record.get())) continue;
        if (!o_isQueued(*record)) {
            m_queue.push_back(record);
            --budget;
        }
        const std::vector<SettingsPtr>& sameKind = m_gameEngine._getDataStructure()->_getEntitiesByType(record->_id);
        const std::vector<SettingsPtr> chain = _sortNerestByLife(record, sameKind, budget + 1);
        // From the far end back: the queue holds the fish dropped on, then the farthest first.
        for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
            if (*link != record && !o_isQueued(**link)) {
                m_queue.push_back(*link);
                --budget;
            }
            if (budget <= 0) break;
        }
        if (budget <= 0) break;
    }
    m_delayDefault = delayForQueue(m_queue.size());
    m_delayToNextShot = 0;
    m_calculating = false;
    o_release();
    SuperWeaponManager::_createActionOnGrid(gridX, gridY);
}

void SuperWeaponTransformDefault::_update() {
    // Held at -1 while idle: "below 0" is all that is asked of it.
    if (m_delayToNextShot >= 0) --m_delayToNextShot;
    if (m_delayToNextShot >= 0 || m_queue.empty()) return;
    // A fish that has left the grid since it was queued (hit by an earlier
    // step's shots, tapped meanwhile) is passed over: acting on it would burst
    // it a second time from a cell it no longer holds.
    while (!m_queue.empty()) {
        SettingsPtr next;
        if (m_lastSettings) {
            const std::size_t index = o_findNeares();
            next = m_queue[index];
            o_removeFast(index);
        } else {
            next = m_queue.front();
            m_queue.erase(m_queue.begin());
        }
        if (!m_gameEngine._isEntityOnGrid(next)) continue;
        if (m_lastSettings)
            dispatchIfHeard(SIGNAL_ANIMATE_CHAIN, m_lastSettings->_xGrid, m_lastSettings->_yGrid, next->_xGrid,
                            next->_yGrid);
        m_lastSettings = next;
        o_transform(next);
        break;
    }
    if (m_queue.empty()) m_lastSettings.reset();
    m_delayToNextShot = m_delayDefault;
}

void SuperWeaponTransformDefault::_clean() {
    m_queue.clear();
    m_lastSettings.reset();
}

std::vector<SettingsPtr> SuperWeaponTransformDefault::_sortNerestByLife(const SettingsPtr& start,
                                                                        std::vector<SettingsPtr> list,
                                                                        std::int32_t max) const {
    return NearestChain::_sortNerestByLife(start, std::move(list), max);
}

bool SuperWeaponTransformDefault::o_isQueued(const SettingsVO& record) const {
    return std::any_of(m_queue.begin(), m_queue.end(), [&record](const SettingsPtr& r) { return r.get() == &record; });
}

std::size_t SuperWeaponTransformDefault::o_findNeares() const {
    return NearestChain::_findNearest(m_queue, *m_lastSettings,
                                      [](const SettingsPtr& record) -> const SettingsVO& { return *record; });
}

void SuperWeaponTransformDefault::o_removeFast(std::size_t index) { NearestChain::_removeFast(m_queue, index); }

void SuperWeaponTransformDefault::o_transform(const SettingsPtr& record) {
    auto& fish = static_cast<FishLifesVO&>(*record);
    if (fish._freeze) {
        fish._freeze = false;
        dispatchIfHeard(SIGNAL_ENTITY_CHANGED_STATUS, record);
    } else {
        --fish._lifes;
        if (fish._lifes > 0) dispatchIfHeard(SIGNAL_ENTITY_CHANGED_STATUS, record);
    }
    if (fish._lifes <= 0) {
        dispatchIfHeard(SIGNAL_ENTITY_DESTROY_IN_ENGINE, record, true, true);
        m_gameEngine._removeEntity(record);
        o_createShots(fish._xGrid, fish._yGrid);
    }
}

void SuperWeaponTransformDefault::o_createShots(std::int32_t x, std::int32_t y) {
    for (std::int32_t move : {TileNode::_MOVE_N, TileNode::_MOVE_W, TileNode::_MOVE_S, TileNode::_MOVE_E})
        m_gameEngine._createEntity(std::make_shared<FishShotVO>(move, x, y));
}

}  // namespace morvi::engine
