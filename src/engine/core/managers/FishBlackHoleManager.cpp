/*
 * Each tap adds a cross fish with the hole's _createLifes on the hole's own cell, bypassing the
 * shared life rule, so taps never use the hole up.
 */
#include "engine/core/managers/FishBlackHoleManager.h"

#include <memory>

#include "engine/core/GameEngine.h"
#include "engine/core/vo/FishBlackHoleVO.h"
#include "engine/core/vo/FishCrossVO.h"

namespace morvi::engine {

void FishBlackHoleManager::_clickOnEntity(const SettingsPtr& record) {
    const auto* hole = dynamic_cast<const FishBlackHoleVO*>(record.get());
    if (!hole) return;
    auto fish = std::make_shared<FishCrossVO>(hole->_createLifes, hole->_xGrid, hole->_yGrid);
    // Its view grows out of the hole instead of fading in.
    fish->_animationStartType = 1;
    // Comes after the start type is set, since listeners may hear of the fish during this call.
    m_gameEngine._createEntity(fish);
}

void FishBlackHoleManager::_colisionOnBy(const SettingsPtr&, const SettingsPtr&) {}

void FishBlackHoleManager::_createAction(const SettingsPtr&) {}

}  // namespace morvi::engine
