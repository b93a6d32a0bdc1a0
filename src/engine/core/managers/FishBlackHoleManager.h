#pragma once
// Kind 11, the black hole: a tap makes a new cross fish on its cell; the hole
// stays. Shots fly over it; hits do nothing.

#include "engine/core/managers/AbstractFishManager.h"

namespace morvi::engine {

class FishBlackHoleManager : public AbstractFishManager {
public:
    using AbstractFishManager::AbstractFishManager;

    // Neither holds the move nor signals the tap: the engine's tap does both.
    void _clickOnEntity(const SettingsPtr& record) override;
    void _colisionOnBy(const SettingsPtr& on, const SettingsPtr& by) override;

protected:
    void _createAction(const SettingsPtr& record) override;
};

}  // namespace morvi::engine
