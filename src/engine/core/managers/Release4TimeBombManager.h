#pragma once
// Kind 10, the time bomb: counts down once per frame and bursts into four
// straight shots when its count reaches 0. Taps and hits do nothing to it.

#include <vector>

#include "engine/core/managers/AbstractFishManager.h"

namespace morvi::engine {

class Release4TimeBombManager : public AbstractFishManager {
public:
    using AbstractFishManager::AbstractFishManager;

    void _createEntity(const SettingsPtr& record) override;
    void _update() override;
    void _clean() override;
    void _colisionOnBy(const SettingsPtr& on, const SettingsPtr& by) override;

protected:
    void o_createActionOnEntity(const SettingsPtr& record) override;
    void _createAction(const SettingsPtr& record) override;
    // Four shots on (x, y): 0, 2, 4, 6.
    void o_createBomb(std::int32_t x, std::int32_t y);
    // Off the countdown list; the last entry takes its place.
    void o_removeFast(const SettingsPtr& record);

private:
    std::vector<SettingsPtr> m_release4TimeBomb;
};

}  // namespace morvi::engine
