#pragma once
// Snaps a horizontal strip so that one item rests on the magnet point; a
// fast flick carries it over several items.

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/IGlobalStage.h"
#include "mainMenu/slider/ISwipeCalculator.h"
#include "mainMenu/slider/SliderItemPrototype.h"

namespace morvi::mainMenu {

class SwipeCalculatorHorizontalOnItem : public ISwipeCalculator {
public:
    struct Point {
        double x = 0;
        double y = 0;
    };

    SwipeCalculatorHorizontalOnItem(foundation::IGlobalStage& globalStage, Point magnetizePoint,
                                    std::int32_t itemsOnScreen = 0);

    platform::Signal<double, double>& _signalMoveBy() override { return m_signalMoveBy; }
    void _swipeStart(const SwipeInfo& info) override;
    void _mouseDown() override;
    void _mouseUp() override;
    void _update() override;
    void _moveByDrag(double dx, double dy) override;
    void _abortMouseDown() override;

    // Keeps the list itself, so that items added later are seen; the spacing
    // is fixed now from the first two.
    void _setItems(const std::vector<SliderItemPrototype*>& items);
    void _selectItem(SliderItemPrototype*) {}
    Point _getPoint() const { return m_magnetizePoint; }

    // The snap still to go, and the item chosen at the last release.
    double _remainingDistance() const { return m_remainingDistance; }
    SliderItemPrototype* _targetItem() const { return m_targetItem; }

private:
    static constexpr double SLIDE_PERCENT = 0.25;
    static constexpr double SNAP_SHARE = 0.2;

    std::int32_t o_skipCount() const;

    foundation::IGlobalStage& m_globalStage;
    const std::vector<SliderItemPrototype*>* m_items = nullptr;
    std::optional<SwipeInfo> m_swipeInfo;
    bool m_dragging = false;
    double m_startX = 0;
    double m_goalX = 0;
    std::int32_t m_leftOrRight = 0;
    double m_spacing = 0;
    std::int32_t m_itemsOnScreen;
    Point m_magnetizePoint;
    SliderItemPrototype* m_targetItem = nullptr;
    double m_remainingDistance = 0;
    std::int32_t m_snapDirection = 0;
    platform::Signal<double, double> m_signalMoveBy;
};

}  // namespace morvi::mainMenu
