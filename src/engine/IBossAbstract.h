#pragma once
// The boss of a boss level as the game-core mediator drives it. The bosses
// of the in-game features implement it.

#include <cstdint>

#include "platform/signals/Signal.h"

namespace morvi::graphics {
class AnimationFactory;
}

namespace morvi::engine {

class PrototypesFactory;

class IBossAbstract {
public:
    virtual ~IBossAbstract() = default;

    // The entrance is over: the grid may be built.
    platform::Signal<> SIGNAL_START_GAME;

    // The taps given on the level, in place of the level file's.
    virtual std::int32_t _getLifesInLevel() const = 0;
    // The least taps left for "ach1" to "ach4".
    virtual std::int32_t _getAch1() const = 0;
    virtual std::int32_t _getAch2() const = 0;
    virtual std::int32_t _getAch3() const = 0;
    virtual std::int32_t _getAch4() const = 0;
    virtual void _setFactories(graphics::AnimationFactory* animationFactory, PrototypesFactory& prototypesFactory) = 0;
    virtual void _update() = 0;
    // Lets go of the engine's move count, pictures, listeners and timeouts; later calls do nothing.
    virtual void _dispose() = 0;
};

}  // namespace morvi::engine
