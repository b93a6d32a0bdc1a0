#pragma once
// The view mediator of the game screen as the game-core mediator drives it.
// The in-game presentation implements it on the engine's signals.

#include <cstdint>

namespace morvi::graphics {
class AnimationFactory;
}

namespace morvi::engine {

class PrototypesFactory;

class IInGameViewMediator {
public:
    virtual ~IInGameViewMediator() = default;

    // The current skin's effect table and kind table.
    virtual void _setFactories(graphics::AnimationFactory* animationFactory, PrototypesFactory& prototypesFactory) = 0;
    // Off while a taken-back grid is rebuilt, so its pieces appear without their entrance.
    virtual void _showingStartAnimation(bool show) = 0;
    virtual void _showClickAnimation(std::int32_t xGrid, std::int32_t yGrid) = 0;
};

}  // namespace morvi::engine
