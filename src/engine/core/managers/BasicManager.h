#pragma once
// Base of every manager of the engine: the ids, the hold on the engine's move
// count and the destroy signal, and two grid walks the kinds share.

#include <cstdint>

#include "engine/core/DispatchIfHeard.h"
#include "engine/core/SettingsVO.h"
#include "engine/core/structures/TileNode.h"
#include "platform/signals/Signal.h"

namespace morvi::engine {

class GameEngine;

class BasicManager {
public:
    static constexpr std::int32_t ENTITY_MANAGER_FISH_CROSS = 0;
    static constexpr std::int32_t ENTITY_MANAGER_FISH_CROSS_DIAGONAL = 1;
    static constexpr std::int32_t ENTITY_MANAGER_FISH_DIRECTLY = 2;
    static constexpr std::int32_t ENTITY_MANAGER_FISH_SHOT = 3;
    static constexpr std::int32_t ENTITY_MANAGER_FISH_ROCK = 4;
    static constexpr std::int32_t ENTITY_MANAGER_FISH_BOMB_CROSS = 5;
    static constexpr std::int32_t ENTITY_MANAGER_FISH_BOMB_CROSS_DIAGONAL = 6;
    static constexpr std::int32_t ENTITY_MANAGER_FISH_LASER_CROSS = 7;
    static constexpr std::int32_t ENTITY_MANAGER_FISH_LASER_CROSS_DIAGONAL = 8;
    static constexpr std::int32_t ENTITY_MANAGER_BIG_FISH_IMPLOSION = 9;
    static constexpr std::int32_t ENTITY_MANAGER_RELEASE4_TIME_BOMB = 10;
    static constexpr std::int32_t ENTITY_MANAGER_BLACK_HOLE = 11;
    static constexpr std::int32_t SUPERWEAPON_TRANSFORM = 15;
    static constexpr std::int32_t SUPERWEAPON_IMPLOSION = 16;
    static constexpr std::int32_t BOSS_TRANSFORM = 17;

    // true asks the engine to raise its move count, false to lower it.
    platform::Signal<bool> SIGNAL_CHANGE_CALCULATING_STATUS;
    // (record, addToCombo, overrideGraphics): the rules destroy a piece, before its action and removal.
    platform::Signal<const SettingsPtr&, bool, bool> SIGNAL_ENTITY_DESTROY_IN_ENGINE;

    explicit BasicManager(GameEngine& gameEngine) : m_gameEngine(gameEngine) {}
    virtual ~BasicManager() = default;
    BasicManager(const BasicManager&) = delete;
    BasicManager& operator=(const BasicManager&) = delete;

    // Per-frame work; nothing here.
    virtual void _update() {}
    // Drops the manager's own per-level state; nothing here.
    virtual void _clean() {}

protected:
    // Removes every record on the cell through the engine, last first; they
    // do not burst. A null cell is skipped.
    void o_removeAll(TileNode* cell);
    // From the cell's neighbour towards the edge: the first cell holding any record, or null.
    static TileNode* o_findFirst(TileNode* cell, std::int32_t direction);

    void o_hold() { dispatchIfHeard(SIGNAL_CHANGE_CALCULATING_STATUS, true); }
    void o_release() { dispatchIfHeard(SIGNAL_CHANGE_CALCULATING_STATUS, false); }

    GameEngine& m_gameEngine;
};

}  // namespace morvi::engine
