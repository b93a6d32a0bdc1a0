/*
 * Chooses a resting item when the pointer is released, then eases the strip until that item
 * reaches the magnet point. A press clears the last swipe and pauses the snap, drags pass straight
 * through, and _update spends the remaining distance frame by frame. It only emits dx: the
 * listener must move the items, because the next release measures their real positions. Before
 * _setItems, presses, drags, releases and updates do nothing.
 */
#include "mainMenu/slider/SwipeCalculatorHorizontalOnItem.h"

#include <algorithm>
#include <cmath>

#include "mainMenu/slider/SwipeDetector.h"

namespace morvi::mainMenu {

namespace {

std::int32_t sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

SwipeCalculatorHorizontalOnItem::SwipeCalculatorHorizontalOnItem(foundation::IGlobalStage& globalStage,
                                                                 Point magnetizePoint, std::int32_t itemsOnScreen)
    : m_globalStage(globalStage), m_itemsOnScreen(itemsOnScreen), m_magnetizePoint(magnetizePoint) {}

void SwipeCalculatorHorizontalOnItem::_setItems(const std::vector<SliderItemPrototype*>& items) {
    m_items = &items;
    // With fewer than two items the spacing is 0, which turns off both skipping and the
    // directional preference.
    m_spacing = items.size() >= 2 ? std::abs(items[0]->x() - items[1]->x()) : 0;
}

// Kept until the release, where o_skipCount reads it.
void SwipeCalculatorHorizontalOnItem::_swipeStart(const SwipeInfo& info) { m_swipeInfo = info; }

void SwipeCalculatorHorizontalOnItem::_mouseDown() {
    if (!m_items) return;
    m_swipeInfo.reset();
    m_dragging = true;
    m_startX = m_globalStage._mouseX();
}

void SwipeCalculatorHorizontalOnItem::_moveByDrag(double dx, double) {
    if (!m_items) return;
    m_signalMoveBy.dispatch(dx, 0);
}

// A swipe that took too long skips nothing. With a spacing of 100, a quick swipe of 25 or less
// skips one item, even at distance 0, where rounding up would give none; one of 130 skips two.
std::int32_t SwipeCalculatorHorizontalOnItem::o_skipCount() const {
    if (!m_swipeInfo || m_spacing == 0) return 0;
    if (m_swipeInfo->_time >= SwipeDetector::MAX_POSITIONS_IN_STACK - 4) return 0;
    if (m_swipeInfo->_distance <= SLIDE_PERCENT * m_spacing) return 1;
    return static_cast<std::int32_t>(std::ceil(m_swipeInfo->_distance / m_spacing));
}

void SwipeCalculatorHorizontalOnItem::_mouseUp() {
    if (!m_items) return;
    m_dragging = false;
    m_goalX = m_globalStage._mouseX();
    // Only the sign of the travel matters: 1 when the finger went right, -1 when left.
    m_leftOrRight = sign(m_goalX - m_startX);
    const auto& items = *m_items;
    if (items.empty()) return;

    const std::int32_t skip = o_skipCount();
    std::size_t winner = 0;
    double best = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const double ix = items[i]->x();
        const double iy = items[i]->y();
        const std::int32_t side = sign(ix - m_magnetizePoint.x);
        double d = std::hypot(ix - m_magnetizePoint.x, iy - m_magnetizePoint.y);
        // The item the finger brings towards the magnet is preferred.
        if (side != 0 && side != m_leftOrRight) d -= SLIDE_PERCENT * m_spacing;
        if (i == 0 || d < best) {
            best = d;
            winner = i;
        }
    }
    const auto count = static_cast<std::int64_t>(items.size());
    std::int64_t index = static_cast<std::int64_t>(winner);
    if (skip > 0) {
        // A finger going right pulls earlier items in, so the index falls: from item 3, a skip of
        // two leads to item 1.
        if (m_leftOrRight > 0) index -= skip;
        if (m_leftOrRight < 0) index += skip;
        index = std::clamp<std::int64_t>(index, 0, count - 1);
    }
    // The last screenful stays filled: a nearest item beyond it gives way to
    // its first item, and a skip stops there too, so a quick swipe never
    // leaves the strip resting past its last item. A screen wider than the
    // strip starts at the first.
    const std::int64_t lastScreenful = std::max<std::int64_t>(0, count - m_itemsOnScreen);
    // With ten items and three on screen the limit is 7, so a nearest item of 9 becomes 7. At the
    // default of zero on screen there is no limit, and the last item can rest on the magnet.
    if (static_cast<std::int64_t>(winner) > count - m_itemsOnScreen) index = lastScreenful;
    if (m_itemsOnScreen > 0) index = std::min(index, lastScreenful);
    m_targetItem = items[static_cast<std::size_t>(index)];
    // The distance is kept without a sign and the direction apart, so _update can compare it with
    // one small threshold.
    m_remainingDistance = std::abs(m_magnetizePoint.x - m_targetItem->x());
    m_snapDirection = sign(m_magnetizePoint.x - m_targetItem->x());
}

void SwipeCalculatorHorizontalOnItem::_update() {
    if (!m_items || m_remainingDistance == 0 || m_dragging) return;
    // A distance of 100 goes in steps of 20, 16, 12.8 and so on.
    const double step = m_remainingDistance * SNAP_SHARE;
    m_remainingDistance -= step;
    if (m_remainingDistance < 0 || m_remainingDistance <= 0.01) {
        // Adds this frame's step back, so the last move covers all that was left and the item ends
        // on the magnet.
        const double rest = m_remainingDistance + step;
        m_remainingDistance = 0;
        m_signalMoveBy.dispatch(rest * m_snapDirection, 0);
    } else {
        m_signalMoveBy.dispatch(step * m_snapDirection, 0);
    }
}

void SwipeCalculatorHorizontalOnItem::_abortMouseDown() {
    m_dragging = false;
    m_startX = m_globalStage._mouseX();
}

}  // namespace morvi::mainMenu
