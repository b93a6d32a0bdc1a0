#pragma once
// Hands a super weapon dropped on a cell to the engine's manager of its id.

#include <cstdint>

namespace morvi::engine {

class GameEngine;

class GameSuperWeaponLogic {
public:
    explicit GameSuperWeaponLogic(GameEngine& gameEngine) : m_gameEngine(gameEngine) {}

    // Acts at once, whether or not a move is running. An id without a
    // super-weapon manager is a programming error.
    void _createSuperWeapon(std::int32_t xGrid, std::int32_t yGrid, std::int32_t type);

private:
    GameEngine& m_gameEngine;
};

}  // namespace morvi::engine
