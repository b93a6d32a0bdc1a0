#pragma once
// Base of the managers of pieces that burst: a tap holds the move around the
// life rule, and the life rule runs the kind's action at zero lives.

#include "engine/core/managers/EntityManager.h"

namespace morvi::engine {

class AbstractFishManager : public EntityManager {
public:
    using EntityManager::EntityManager;

    void _clickOnEntity(const SettingsPtr& record) override;

protected:
    // The life rule: melt the ice or take a life; at 0 lives signal the
    // destruction, run the action while the piece still stands, remove it.
    virtual void o_createActionOnEntity(const SettingsPtr& record);
    // The kind's burst; nothing here.
    virtual void _createAction(const SettingsPtr& record);

    // A shot reached the piece: it goes, then the life rule.
    void o_shotHit(const SettingsPtr& on, const SettingsPtr& shot);
    // A new shot on (x, y) moving that way, created through the engine.
    void o_createShot(std::int32_t x, std::int32_t y, std::int32_t move);
};

}  // namespace morvi::engine
