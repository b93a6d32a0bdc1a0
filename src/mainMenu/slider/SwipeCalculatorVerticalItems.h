/*
 * Holds the state of one coasting list: the last swipe, its speed and the share of that speed
 * still left. Presses and drags come in through the interface, and movement goes out through one
 * signal.
 */
#pragma once
// Lets a vertical list coast after a swipe and slow down; the list's owner
// applies its bounds.

#include <optional>
#include <vector>

#include "foundation/IGlobalStage.h"
#include "mainMenu/slider/ISwipeCalculator.h"
#include "mainMenu/slider/SliderItemPrototype.h"

namespace morvi::mainMenu {

class SwipeCalculatorVerticalItems : public ISwipeCalculator {
public:
    explicit SwipeCalculatorVerticalItems(foundation::IGlobalStage& globalStage);

    platform::Signal<double, double>& _signalMoveBy() override { return m_signalMoveBy; }
    void _swipeStart(const SwipeInfo& info) override;
    void _mouseDown() override;
    void _mouseUp() override;
    void _update() override;
    void _moveByDrag(double dx, double dy) override;
    void _abortMouseDown() override;

    // Keeps only the address, so the vector must outlive its use here. While it is null, drags and
    // coasting send nothing.
    void _setItems(const std::vector<SliderItemPrototype*>& items) { m_items = &items; }
    void _selectItem(SliderItemPrototype*) {}

private:
    // Share of the starting speed lost per update, so coasting lasts about 20 updates.
    static constexpr double SLOW_DOWN = 0.05;

    void o_stop();

    foundation::IGlobalStage& m_globalStage;
    const std::vector<SliderItemPrototype*>* m_items = nullptr;
    std::optional<SwipeInfo> m_swipeInfo;
    double m_power = 0;
    double m_timeCoefficient = 0;
    bool m_dragging = false;
    platform::Signal<double, double> m_signalMoveBy;
};

}  // namespace morvi::mainMenu
