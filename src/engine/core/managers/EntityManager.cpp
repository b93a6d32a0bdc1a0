/*
 * Grid changes come before their signals, so a listener finds the grid already updated.
 */
#include "engine/core/managers/EntityManager.h"

#include "engine/core/GameEngine.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::engine {

void EntityManager::_createEntity(const SettingsPtr& record) {
    DataStructures* state = m_gameEngine._getDataStructure();
    // Creation cannot go on without a grid, unlike removal, which then just signals.
    if (!state) throw platform::IllegalOperationError("no grid to create a piece on");
    state->_push(record);
    dispatchIfHeard(SIGNAL_ENTITY_CREATED, record);
}

void EntityManager::_removeEntity(const SettingsPtr& record) {
    if (DataStructures* state = m_gameEngine._getDataStructure()) state->_remove(record);
    dispatchIfHeard(SIGNAL_ENTITY_REMOVED, record);
}

void EntityManager::_clickOnEntity(const SettingsPtr& record) { dispatchIfHeard(SIGNAL_CLICK_ON_ENTITY, record); }

void EntityManager::_refreshStatus(const SettingsPtr& record) {
    dispatchIfHeard(SIGNAL_ENTITY_CHANGED_POSITION, record);
    dispatchIfHeard(SIGNAL_ENTITY_CHANGED_STATUS, record);
}

// Hits are ignored unless a kind overrides this.
void EntityManager::_colisionOnBy(const SettingsPtr&, const SettingsPtr&) {}

}  // namespace morvi::engine
