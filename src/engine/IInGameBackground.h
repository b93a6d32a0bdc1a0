#pragma once
// The in-game background of a skin while it stands on the in-game stage.

namespace morvi::engine {

class IInGameBackground {
public:
    virtual ~IInGameBackground() = default;

    // Takes it off the stage.
    virtual void _remove() = 0;
};

}  // namespace morvi::engine
