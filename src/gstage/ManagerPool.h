#pragma once

namespace morvi::gstage {

class PoolGSpriteGStage;

// The in-game stage's sprite pool, as a static; nothing in the game reads it.
class ManagerPool {
public:
    ManagerPool() = delete;

    static inline PoolGSpriteGStage* _sprite = nullptr;
};

}  // namespace morvi::gstage
