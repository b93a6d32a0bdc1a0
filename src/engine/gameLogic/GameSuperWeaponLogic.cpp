/*
 * Looks up the engine's manager for the given super weapon id and has it act on the cell; without
 * one it throws before any manager is called.
 */
#include "engine/gameLogic/GameSuperWeaponLogic.h"

#include "engine/core/GameEngine.h"
#include "engine/core/managers/SuperWeaponManager.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::engine {

void GameSuperWeaponLogic::_createSuperWeapon(std::int32_t xGrid, std::int32_t yGrid, std::int32_t type) {
    SuperWeaponManager* manager = m_gameEngine._getManagerSuperWeapon(type);
    if (!manager) throw platform::IllegalOperationError("no super weapon of id " + std::to_string(type));
    manager->_createActionOnGrid(xGrid, yGrid);
}

}  // namespace morvi::engine
