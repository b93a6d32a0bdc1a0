#pragma once
// The HUD's super-weapon panel as the game-core mediator sees it.

#include <string>

namespace morvi::engine {

class IInGameSuperWeaponMediator {
public:
    virtual ~IInGameSuperWeaponMediator() = default;

    // The level being played, for the panel's prices and free weapons.
    virtual void _setCurrentLevel(const std::string& levelId) = 0;
};

}  // namespace morvi::engine
