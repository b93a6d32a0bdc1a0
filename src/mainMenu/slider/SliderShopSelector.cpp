/*
 * Lays items out in equal slots from the magnet position and shifts them all together, marking
 * those inside the window as selected. Movement comes from two sources, the calculator's drag and
 * snap and the scroll started by _selectItem, and both end in o_moveBy. Items are added first,
 * then _init, then _activated. The selected flag decides both the fade in _update and which signal
 * a tap raises.
 */
#include "mainMenu/slider/SliderShopSelector.h"

#include <cmath>

#include "platform/runtime/StageEvent.h"

namespace morvi::mainMenu {

namespace {

constexpr double ALPHA_HIDDEN = 0.35;
constexpr double ALPHA_SHARE = 8;
constexpr double SCROLL_END = 0.05;
// Items are judged by a point a little inside their left edge.
constexpr double EDGE_SLACK = 5;

}  // namespace

SliderShopSelector::SliderShopSelector(foundation::IGlobalStage& globalStage, std::int32_t itemSize,
                                       std::int32_t itemOnScreen, double magnetizePosition, bool lock)
    : m_globalStage(globalStage),
      m_itemSize(itemSize),
      m_itemOnScreen(itemOnScreen),
      m_magnetizePosition(magnetizePosition),
      m_lock(lock),
      m_swipeCalculatorHorizontal(globalStage, {magnetizePosition, 0}, itemOnScreen),
      m_moveEngine(globalStage, m_swipeCalculatorHorizontal) {
    m_swipeCalculatorHorizontal._signalMoveBy().add([this](double dx, double) { o_moveBy(dx); });
    m_onMouseDown = [this](const platform::StageEvent&) {
        // A locked slider ignores presses, yet its items still report taps.
        if (m_activated && !m_lock) m_moveEngine._mouseDown();
    };
    m_onMouseUp = [this](const platform::StageEvent&) {
        if (m_activated && !m_lock) m_moveEngine._mouseUp();
    };
}

SliderShopSelector::~SliderShopSelector() {
    if (m_activated) {
        m_globalStage._removeEventListener(platform::StageEvent::MOUSE_UP, m_onMouseUp);
        m_globalStage._removeEventListener(platform::StageEvent::MOUSE_DOWN, m_onMouseDown);
    }
}

void SliderShopSelector::_addItem(SliderItemPrototype* item) {
    item->SIGNAL_CLICK_CALLBACK.add([this](SliderItemPrototype* tapped) { o_clickOnItem(tapped); });
    // With a size of 100 and a magnet at 50, the third item starts at 2 * 100 + 50 = 250.
    item->x(m_itemSize * static_cast<double>(m_iterator) + m_magnetizePosition);
    item->_getGraphics()->alpha(1);
    m_items.push_back(item);
    ++m_iterator;
}

// The calculator takes its spacing from the first two items, so they must be in place by now.
void SliderShopSelector::_init() { m_swipeCalculatorHorizontal._setItems(m_items); }

void SliderShopSelector::_activated() {
    // The guard keeps a repeated call from registering the listeners twice.
    if (!m_activated) {
        m_globalStage._addEventListener(platform::StageEvent::MOUSE_UP, m_onMouseUp);
        m_globalStage._addEventListener(platform::StageEvent::MOUSE_DOWN, m_onMouseDown);
    }
    m_activated = true;
    // Moves nothing but works out which items are selected, which _addItem leaves undone.
    o_moveBy(0);
}

void SliderShopSelector::_deativated() {
    if (m_activated) {
        m_globalStage._removeEventListener(platform::StageEvent::MOUSE_UP, m_onMouseUp);
        m_globalStage._removeEventListener(platform::StageEvent::MOUSE_DOWN, m_onMouseDown);
    }
    m_activated = false;
    // Forgets a press in progress, so its release has no effect after a new activation.
    m_moveEngine._abortSwipe();
}

// Both ends count. With a size of 100, three on screen and a magnet at 50, the window is 50 to
// 350: an item at 250 is in, while the next one at 350 is judged at 355 and is out.
bool SliderShopSelector::o_inWindow(const SliderItemPrototype& item) const {
    const double at = item.x() + EDGE_SLACK;
    return at >= m_magnetizePosition && at <= m_magnetizePosition + m_itemSize * static_cast<double>(m_itemOnScreen);
}

void SliderShopSelector::o_moveBy(double dx) {
    for (SliderItemPrototype* item : m_items) {
        item->x(item->x() + dx);
        item->_setSelected(o_inWindow(*item));
    }
}

void SliderShopSelector::o_clickOnItem(SliderItemPrototype* item) {
    if (item->_getSelected())
        SIGNAL_ITEM_CLICK.dispatch(item);
    else
        SIGNAL_GO_ON_ITEM.dispatch(item);
}

void SliderShopSelector::_selectItem(SliderItemPrototype* item, bool animateOn) {
    const double at = item->x() + EDGE_SLACK;
    const bool leftOut = at < m_magnetizePosition;
    const bool rightOut = at > m_magnetizePosition + m_itemSize * static_cast<double>(m_itemOnScreen);
    if (leftOut || rightOut) {
        // Brings the item to the nearer end of the window. In the same layout an item at 450 gets
        // 50 + 200 - 450 = -200 and lands on the last slot, 250.
        const double offset = leftOut ? m_magnetizePosition - item->x()
                                      : m_magnetizePosition + m_itemSize * static_cast<double>(m_itemOnScreen - 1) -
                                            item->x();
        if (animateOn)
            m_distanceToGoal = offset;
        else
            o_moveBy(offset);
    }
    // Holds until the next o_moveBy, which judges the item by its position again.
    item->_setSelected(true);
}

void SliderShopSelector::_update() {
    if (!m_activated || m_lock) return;
    for (SliderItemPrototype* item : m_items) {
        auto* node = item->_getGraphics();
        const double target = item->_getSelected() ? 1 : ALPHA_HIDDEN;
        // Covers an eighth of the gap per frame, so the fade slows down towards its end: from 1 to
        // 0.35 the first frame gives 0.91875.
        node->alpha(node->alpha() + (target - node->alpha()) / ALPHA_SHARE);
    }
    // A distance of -200 moves -70 in this frame and leaves -130.
    double step = m_distanceToGoal * m_multiplier;
    m_distanceToGoal -= step;
    // The last frame moves what is left after its share, as the scroll
    // always has: the strip may rest a hair short of the slot.
    if (std::abs(m_distanceToGoal) < SCROLL_END) {
        step = m_distanceToGoal;
        m_distanceToGoal = 0;
    }
    if (step != 0) o_moveBy(step);
    // The calculator's snap keeps its own distance, so it adds to the scroll if both are under
    // way.
    m_moveEngine._update();
}

}  // namespace morvi::mainMenu
