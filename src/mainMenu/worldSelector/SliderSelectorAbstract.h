#pragma once
// The snap slider of the world cards: one card rests at the magnet, fully
// opaque, the others fade towards the sides; a tap on a side card scrolls it
// to the middle.

#include <cstdint>
#include <vector>

#include "foundation/EventCallback.h"
#include "foundation/IGlobalStage.h"
#include "mainMenu/slider/MoveEngine.h"
#include "mainMenu/slider/SliderItemPrototype.h"
#include "mainMenu/slider/SwipeCalculatorHorizontalOnItem.h"

namespace morvi::mainMenu {

class SliderSelectorAbstract {
public:
    explicit SliderSelectorAbstract(foundation::IGlobalStage& globalStage, std::int32_t itemSize = 280);
    virtual ~SliderSelectorAbstract();
    SliderSelectorAbstract(const SliderSelectorAbstract&) = delete;
    SliderSelectorAbstract& operator=(const SliderSelectorAbstract&) = delete;

    platform::Signal<SliderItemPrototype*> SIGNAL_ITEM_CLICK;
    platform::Signal<SliderItemPrototype*> SIGNAL_GO_ON_ITEM;

    // The items are the owner's.
    void _addItem(SliderItemPrototype* item);
    void _init();
    virtual void _activated();
    virtual void _deativated();
    void _selectItem(SliderItemPrototype* item, bool animateOn);
    void _update();

    bool _isActivated() const { return m_activated; }
    double _getMagnetX() const { return m_swipeCalculatorHorizontal._getPoint().x; }
    double _getDistanceToGoal() const { return m_distanceToGoal; }
    const std::vector<SliderItemPrototype*>& _getItems() const { return m_items; }

protected:
    virtual void o_clickOnItem(SliderItemPrototype* item);
    // Every frame while active, for each card the slider animates.
    virtual void o_updateItem(SliderItemPrototype*) {}
    void o_moveBy(double dx);

    std::int32_t m_itemSize;
    foundation::IGlobalStage& m_globalStage;
    SwipeCalculatorHorizontalOnItem m_swipeCalculatorHorizontal;
    MoveEngine m_moveEngine;
    bool m_activated = false;
    std::int32_t m_iterator = 0;
    double m_distanceToGoal = 0;
    double m_multiplier = 0.35;
    std::vector<SliderItemPrototype*> m_items;

private:
    foundation::EventCallback m_onMouseDown;
    foundation::EventCallback m_onMouseUp;
};

}  // namespace morvi::mainMenu
