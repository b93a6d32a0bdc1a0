#pragma once
// Fills the engine's three super-weapon slots (15 transform, 16 implosion,
// 17 the bosses' life change). Whoever builds an engine for play calls it
// before anything that looks the managers up (the score calculator does).

namespace morvi::engine {

class GameEngine;

class SuperWeaponManagers {
public:
    SuperWeaponManagers() = delete;

    // Slots already filled are left as they are.
    static void _installIn(GameEngine& engine);
};

}  // namespace morvi::engine
