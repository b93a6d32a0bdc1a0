#pragma once
// Id 17, the bosses' life change: the transform's chain, but each step adds
// to (or sets) the fish's lives, kept within 4, instead of taking one. Only
// `_createChangeLifes` may start it; the boss holds the move until
// SIGNAL_TRANSFORM_COMPLETED.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/managers/SuperWeaponManager.h"
#include "engine/core/vo/TransformType.h"

namespace morvi::engine {

class BossTransformMediator : public SuperWeaponManager {
public:
    // (fromX, fromY, toX, toY): the chain passes from the last step's cell to the next one's.
    platform::Signal<std::int32_t, std::int32_t, std::int32_t, std::int32_t> SIGNAL_ANIMATE_CHAIN;
    // The step that emptied the queue is done (at once when nothing was queued).
    platform::Signal<> SIGNAL_TRANSFORM_COMPLETED;

    using SuperWeaponManager::SuperWeaponManager;

    // The only entry: stores the values, runs the action on the cell.
    void _createChangeLifes(std::int32_t xGrid, std::int32_t yGrid, std::int32_t maxTransforms = 10,
                            std::int32_t increaseLifes = -1, bool relative = true, bool circleLifes = false);
    // Raises "pouzivat metodu _createChangeLifes" unless called by _createChangeLifes.
    void _createActionOnGrid(std::int32_t gridX, std::int32_t gridY) override;
    void _update() override;
    void _clean() override;

    // The queue position of the entry holding the record, or -1.
    std::int32_t indexOf(const SettingsPtr& record) const;
    bool _isIdle() const { return m_queue.empty(); }

private:
    std::vector<SettingsPtr> _sortNerestByLife(const SettingsPtr& start, std::vector<SettingsPtr> list,
                                               std::int32_t max) const;
    std::size_t o_findNeares() const;
    void o_removeFast(std::size_t index);
    void o_changeLifes(const TransformType& entry);
    void o_createShots(std::int32_t x, std::int32_t y);

    std::vector<TransformType> m_queue;
    std::optional<TransformType> m_lastSettings;
    std::int32_t m_delayDefault = 0;
    std::int32_t m_delayToNextShot = 0;
    bool m_calculating = false;
    std::int32_t m_maxTransforms = 0;
    std::int32_t m_increaseLifes = 0;
    bool m_relative = true;
    bool m_circleLifes = false;
    bool m_dontUse = true;  // false only inside _createChangeLifes
};

}  // namespace morvi::engine
