/*
 * Moves a row of cards as one and derives the look of each from its distance to the magnet. Drags
 * and swipes come from the stage through m_moveEngine and the calculator's signal, while a chosen
 * card is reached through m_distanceToGoal, which _update works off in shrinking steps. Both ways
 * end in o_moveBy, which sets position, opacity, selection and visibility together. Items are
 * added first, then _init puts the first one at the magnet, and _activated starts the input.
 */
#include "mainMenu/worldSelector/SliderSelectorAbstract.h"

#include <cmath>

#include "foundation/ScreenMetrics.h"

namespace morvi::mainMenu {

namespace {

constexpr double PLAYABLE_DISTANCE = 100;
constexpr double FADE_DISTANCE = 300;
constexpr double DIM_ALPHA = 0.65;
constexpr double SELECTED_ALPHA = 0.9;
constexpr double SCROLL_END = 0.05;

// Left edge that centres a card, cut to a whole number: a stage 1025 wide and a card of 280 give
// 372.
double magnetX(std::int32_t itemSize) {
    return static_cast<std::int32_t>((foundation::ScreenMetrics::_stageDesignWidth() - itemSize) / 2);
}

}  // namespace

SliderSelectorAbstract::SliderSelectorAbstract(foundation::IGlobalStage& globalStage, std::int32_t itemSize)
    : m_itemSize(itemSize),
      m_globalStage(globalStage),
      m_swipeCalculatorHorizontal(globalStage, {magnetX(itemSize), 0}, 0),
      m_moveEngine(globalStage, m_swipeCalculatorHorizontal) {
    m_swipeCalculatorHorizontal._signalMoveBy().add([this](double dx, double) { o_moveBy(dx); });
    // Kept as members, because the same callbacks are handed over again when the listeners are
    // removed.
    m_onMouseDown = [this](const platform::StageEvent&) {
        if (m_activated) m_moveEngine._mouseDown();
    };
    m_onMouseUp = [this](const platform::StageEvent&) {
        if (m_activated) m_moveEngine._mouseUp();
    };
}

SliderSelectorAbstract::~SliderSelectorAbstract() {
    if (m_activated) {
        m_globalStage._removeEventListener(platform::StageEvent::MOUSE_UP, m_onMouseUp);
        m_globalStage._removeEventListener(platform::StageEvent::MOUSE_DOWN, m_onMouseDown);
    }
}

void SliderSelectorAbstract::_addItem(SliderItemPrototype* item) {
    item->SIGNAL_CLICK_CALLBACK.add([this](SliderItemPrototype* tapped) { o_clickOnItem(tapped); });
    // Cards start side by side from 0, for example at 0, 280 and 560. _init then shifts the whole
    // row, so cards are to be added before it.
    item->x(static_cast<double>(m_itemSize) * m_iterator);
    item->_getGraphics()->alpha(0.35);
    m_items.push_back(item);
    ++m_iterator;
}

// The shift is relative to where the cards stand, so a second call would move the row again.
void SliderSelectorAbstract::_init() {
    m_swipeCalculatorHorizontal._setItems(m_items);
    o_moveBy(magnetX(m_itemSize));
    if (!m_items.empty()) m_items.front()->_setSelected(true);
}

void SliderSelectorAbstract::o_moveBy(double dx) {
    const double magnet = _getMagnetX();
    const double w = foundation::ScreenMetrics::_stageDesignWidth();
    for (SliderItemPrototype* item : m_items) {
        item->x(item->x() + dx);
        const double d = std::abs(item->x() - magnet);
        auto* node = item->_getGraphics();
        if (d <= PLAYABLE_DISTANCE) {
            node->alpha(1);
            item->_setSelected(true);
        } else {
            // With the constants above, a card 160 away gets 1 - 60 / 300 = 0.8 and keeps its
            // flag. Within 130 it becomes selected, and beyond 205 it is held at 0.65 and
            // deselected.
            double a = 1 - (d - PLAYABLE_DISTANCE) / FADE_DISTANCE;
            // Between the two thresholds a card keeps its flag, so that the
            // middle does not flicker while a card passes it.
            if (a < DIM_ALPHA) {
                a = DIM_ALPHA;
                item->_setSelected(false);
            }
            if (a > SELECTED_ALPHA) item->_setSelected(true);
            node->alpha(a);
        }
        // x is the left edge, so a card is switched off only when it lies wholly outside the stage
        // on either side.
        const bool on = !(item->x() < -m_itemSize || item->x() > w);
        if (node->active() != on) node->active(on);
    }
}

void SliderSelectorAbstract::o_clickOnItem(SliderItemPrototype* item) {
    if (item->_getSelected())
        SIGNAL_ITEM_CLICK.dispatch(item);
    else
        SIGNAL_GO_ON_ITEM.dispatch(item);
}

void SliderSelectorAbstract::_selectItem(SliderItemPrototype* item, bool animateOn) {
    // A card at 652 with the magnet at 372 gives -280, so the row moves left. While it scrolls,
    // o_moveBy sets the selection anew from the distance.
    const double offset = _getMagnetX() - item->x();
    item->_setSelected(true);
    if (animateOn)
        m_distanceToGoal = offset;
    else
        o_moveBy(offset);
}

void SliderSelectorAbstract::_activated() {
    // The flag keeps a repeated call from adding the listeners twice.
    if (!m_activated) {
        m_globalStage._addEventListener(platform::StageEvent::MOUSE_UP, m_onMouseUp);
        m_globalStage._addEventListener(platform::StageEvent::MOUSE_DOWN, m_onMouseDown);
    }
    m_activated = true;
    // Moves nothing, but brings opacity, selection and visibility up to date.
    o_moveBy(0);
}

void SliderSelectorAbstract::_deativated() {
    if (m_activated) {
        m_globalStage._removeEventListener(platform::StageEvent::MOUSE_UP, m_onMouseUp);
        m_globalStage._removeEventListener(platform::StageEvent::MOUSE_DOWN, m_onMouseDown);
    }
    m_activated = false;
    // Ends a drag or swipe under way. m_distanceToGoal is left alone, and _update goes on with it
    // after the next activation.
    m_moveEngine._abortSwipe();
}

void SliderSelectorAbstract::_update() {
    if (!m_activated) return;
    // Each update covers 35 percent of what is left: 280 moves 98, then 182 moves 63.7, so the
    // scroll slows towards its goal.
    double step = m_distanceToGoal * m_multiplier;
    m_distanceToGoal -= step;
    if (std::abs(m_distanceToGoal) < SCROLL_END) {
        step = m_distanceToGoal;
        m_distanceToGoal = 0;
    }
    if (step != 0) o_moveBy(step);
    m_moveEngine._update();
    for (SliderItemPrototype* item : m_items)
        if (item->_activated()) o_updateItem(item);
}

}  // namespace morvi::mainMenu
