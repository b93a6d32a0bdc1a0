#pragma once
// Kind 4, the rock: absorbs the shots that reach it and never changes.

#include "engine/core/managers/EntityManager.h"

namespace morvi::engine {

class FishRockManager : public EntityManager {
public:
    using EntityManager::EntityManager;

    void _colisionOnBy(const SettingsPtr& on, const SettingsPtr& by) override;
};

}  // namespace morvi::engine
