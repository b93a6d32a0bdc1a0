/*
 * A shot ends here, while other hitters are ignored, and no hold is taken.
 */
#include "engine/core/managers/FishRockManager.h"

#include "engine/core/GameEngine.h"

namespace morvi::engine {

void FishRockManager::_colisionOnBy(const SettingsPtr&, const SettingsPtr& by) {
    if (by->_id == SettingsVO::FISH_SHOT) m_gameEngine._removeEntity(by);
}

}  // namespace morvi::engine
