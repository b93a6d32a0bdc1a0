#pragma once
// Base of the managers that put records on the grid: creation, removal, taps,
// status refreshes and hits, each with its signal.

#include "engine/core/managers/BasicManager.h"

namespace morvi::engine {

class EntityManager : public BasicManager {
public:
    using RecordSignal = platform::Signal<const SettingsPtr&>;

    RecordSignal SIGNAL_ENTITY_CHANGED_POSITION;
    RecordSignal SIGNAL_ENTITY_CHANGED_STATUS;
    RecordSignal SIGNAL_CLICK_ON_ENTITY;
    RecordSignal SIGNAL_ENTITY_REMOVED;
    RecordSignal SIGNAL_ENTITY_CREATED;

    using BasicManager::BasicManager;

    // Onto the grid, then signalled.
    virtual void _createEntity(const SettingsPtr& record);
    // Off the grid, then signalled (also when it was not on it).
    virtual void _removeEntity(const SettingsPtr& record);
    // Signals the tap only.
    virtual void _clickOnEntity(const SettingsPtr& record);
    // Position, then status.
    virtual void _refreshStatus(const SettingsPtr& record);
    // `by` (a shot or a laser) reached `on`; each kind decides.
    virtual void _colisionOnBy(const SettingsPtr& on, const SettingsPtr& by);
};

}  // namespace morvi::engine
