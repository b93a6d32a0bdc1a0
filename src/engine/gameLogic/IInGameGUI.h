#pragma once
// The HUD as the level play drives it: the taps counter, the combo meter and
// the combo messages. The in-game HUD implements it; headless play passes none.

#include <cstdint>

namespace morvi::engine {

class IInGameGUI {
public:
    virtual ~IInGameGUI() = default;

    virtual void _setTotalLifes(std::int32_t lifes) = 0;
    virtual void _setCurrentLife(std::int32_t lifes) = 0;
    virtual void _comboStart() = 0;
    virtual void _comboEnd() = 0;
    virtual void _setComboProgress(double score) = 0;
    // The marks of the three stars and the gold fish.
    virtual void _setComboMemeter(double star1, double star2, double star3, double goldFish) = 0;
    // Combo message 0 to 3.
    virtual void _showCombo(std::int32_t message) = 0;
    virtual void _update() = 0;
};

}  // namespace morvi::engine
