#pragma once
// Id 15, the transform super weapon: dropped on a fish, it queues that fish
// and up to six more of its kind and lives, nearest first from the far end,
// and then takes one life (or the ice) from one of them every few frames,
// each step going to the queued fish nearest to the last one. A fish that
// reaches 0 lives bursts into four straight shots, whatever its kind. The
// steps do not hold the move; only the set-up does.

#include <cstdint>
#include <vector>

#include "engine/core/managers/SuperWeaponManager.h"

namespace morvi::engine {

class SuperWeaponTransformDefault : public SuperWeaponManager {
public:
    // (fromX, fromY, toX, toY): the chain passes from the last step's cell to the next one's.
    platform::Signal<std::int32_t, std::int32_t, std::int32_t, std::int32_t> SIGNAL_ANIMATE_CHAIN;

    static constexpr std::int32_t TRANSFORMS = 7;

    using SuperWeaponManager::SuperWeaponManager;

    void _createActionOnGrid(std::int32_t gridX, std::int32_t gridY) override;
    // One step of the chain when it is due.
    void _update() override;
    // Forgets the queue and the last step.
    void _clean() override;

    // No fish waits for its step.
    bool _isIdle() const { return m_queue.empty(); }

private:
    std::vector<SettingsPtr> _sortNerestByLife(const SettingsPtr& start, std::vector<SettingsPtr> list,
                                               std::int32_t max) const;
    bool o_isQueued(const SettingsVO& record) const;
    // The queued fish nearest to the last step (the first of equally near ones).
    std::size_t o_findNeares() const;
    // Takes the entry out by moving the last one into its place.
    void o_removeFast(std::size_t index);
    void o_transform(const SettingsPtr& record);
    void o_createShots(std::int32_t x, std::int32_t y);

    std::vector<SettingsPtr> m_queue;
    SettingsPtr m_lastSettings;
    std::int32_t m_delayDefault = 0;     // frames between two steps, less one
    std::int32_t m_delayToNextShot = 0;  // frames before the next step
    bool m_calculating = false;          // holding the engine's move count (set-up only)
};

}  // namespace morvi::engine
