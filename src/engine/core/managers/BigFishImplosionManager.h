#pragma once
// Kind 9, the big fish: no lives; a tap or a shot bursts it into eight fixed
// shots and six random ones per unit of strength.

#include <array>

#include "engine/core/managers/AbstractFishManager.h"

namespace morvi::engine {

class BigFishImplosionManager : public AbstractFishManager {
public:
    using AbstractFishManager::AbstractFishManager;

    void _clickOnEntity(const SettingsPtr& record) override;
    void _colisionOnBy(const SettingsPtr& on, const SettingsPtr& by) override;

protected:
    void o_createActionOnEntity(const SettingsPtr& record) override;
    void _createAction(const SettingsPtr& record) override;
    // One random shot: a direction a, a distance 0 or 1 along a (the big
    // fish's own cell when that leaves the grid), and a flight direction b.
    void o_createRandomFishOnGrid(std::int32_t x, std::int32_t y);

private:
    std::array<std::int32_t, 8> m_moves{0, 1, 2, 3, 4, 5, 6, 7};
};

}  // namespace morvi::engine
