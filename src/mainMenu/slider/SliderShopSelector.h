#pragma once
// A horizontal strip showing several items at once: the ones inside the
// visible window are selected and opaque, the others fade; a release snaps
// the strip to a slot, and a tap on an item outside scrolls it in.

#include <cstdint>
#include <vector>

#include "foundation/EventCallback.h"
#include "foundation/IGlobalStage.h"
#include "mainMenu/slider/MoveEngine.h"
#include "mainMenu/slider/SliderItemPrototype.h"
#include "mainMenu/slider/SwipeCalculatorHorizontalOnItem.h"

namespace morvi::mainMenu {

class SliderShopSelector {
public:
    // The items are the owner's and must outlive the slider's use of them.
    SliderShopSelector(foundation::IGlobalStage& globalStage, std::int32_t itemSize, std::int32_t itemOnScreen,
                       double magnetizePosition, bool lock);
    virtual ~SliderShopSelector();
    SliderShopSelector(const SliderShopSelector&) = delete;
    SliderShopSelector& operator=(const SliderShopSelector&) = delete;

    // A selected (visible) item was tapped; an unselected one.
    platform::Signal<SliderItemPrototype*> SIGNAL_ITEM_CLICK;
    platform::Signal<SliderItemPrototype*> SIGNAL_GO_ON_ITEM;

    // The owner adds the item's node to its container and sets its y.
    void _addItem(SliderItemPrototype* item);
    // Once every item is added.
    void _init();
    void _activated();
    void _deativated();
    void _selectItem(SliderItemPrototype* item, bool animateOn);
    void _update();

    bool _isActivated() const { return m_activated; }
    const std::vector<SliderItemPrototype*>& _getItems() const { return m_items; }

protected:
    void o_moveBy(double dx);
    void o_clickOnItem(SliderItemPrototype* item);
    bool o_inWindow(const SliderItemPrototype& item) const;

    foundation::IGlobalStage& m_globalStage;
    std::int32_t m_itemSize;
    std::int32_t m_itemOnScreen;
    double m_magnetizePosition;
    bool m_lock;
    bool m_activated = false;
    std::int32_t m_iterator = 0;
    double m_distanceToGoal = 0;
    double m_multiplier = 0.35;
    std::vector<SliderItemPrototype*> m_items;
    SwipeCalculatorHorizontalOnItem m_swipeCalculatorHorizontal;
    MoveEngine m_moveEngine;

private:
    foundation::EventCallback m_onMouseDown;
    foundation::EventCallback m_onMouseUp;
};

}  // namespace morvi::mainMenu
