/*
 * Lays levels out on pages of fifteen and scrolls the pages sideways. Levels are added first, then
 * _init brings the first page into place, and _activated attaches the mouse listeners and the
 * graphics. Swipes, animated scrolls and direct jumps all end in o_moveBy, which shifts the pages
 * and from their new positions decides which is selected, dimmed, shown or gold. A tap leaves as
 * one of two signals, depending on whether its level was selected.
 */
#include "mainMenu/levelSelector/LevelSelector.h"

#include <cmath>

#include "foundation/ScreenMetrics.h"
#include "gui/PositionManager.h"
#include "gui/PositionsDefinition.h"
#include "gui/StaticManager.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::mainMenu {

namespace {

constexpr double PLAYABLE_DISTANCE = 100;
constexpr double FADE_DISTANCE = 260;
constexpr double SELECTED_ALPHA = 0.9;
constexpr double DIM_ALPHA = 0.65;
constexpr double SCROLL_END = 0.1;
constexpr double GOLD_SCROLL_LIMIT = 15;

}  // namespace

// The start position centres a page 510 wide: a stage of 1000 gives 245. The swipe calculator is
// built from that position and the move engine from the calculator, so the members must stay
// declared in this order.
LevelSelector::LevelSelector(foundation::IGlobalStage& globalStage, const platform::Runtime& runtime,
                             gui::GUIManager& guiManager)
    : m_globalStage(globalStage),
      m_runtime(runtime),
      m_guiManager(guiManager),
      m_startPosition(static_cast<std::int32_t>((foundation::ScreenMetrics::_stageDesignWidth() - 510) / 2)),
      m_graphics(gui::StaticManager::_getSpriteGUI(0, nullptr, 1)),
      m_swipeCalculatorHorizontal(globalStage, {static_cast<double>(m_startPosition), 0}, 0),
      m_moveEngine(globalStage, m_swipeCalculatorHorizontal) {
    m_graphics->mouseChildren(true);
    m_swipeCalculatorHorizontal._signalMoveBy().add([this](double dx, double) { o_moveBy(dx); });
    // Kept as members because adding and removing a listener must use the same callback.
    m_onMouseDown = [this](const platform::StageEvent& event) { _mouseDown(event); };
    m_onMouseUp = [this](const platform::StageEvent& event) { _mouseUp(event); };
}

LevelSelector::~LevelSelector() {
    // Takes the listeners off the stage and the graphics off the layer, as both would otherwise
    // outlive this object.
    if (m_activated) _deativated();
    m_graphics->removeChildren();
    m_items.clear();
    m_containerItems.clear();
    gui::StaticManager::_setSpriteGUI(m_graphics);
}

LevelItem* LevelSelector::_addLevel(const std::string& levelId, const std::string&) {
    const std::int32_t i = m_totalIterator;
    const std::size_t page = static_cast<std::size_t>(i / 15);
    // The index grows by one per call, so a page is at most one past the last. Index 14 still goes
    // to the first page, and index 15 opens the second.
    if (page == m_containerItems.size()) {
        auto container = std::make_unique<LevelItemContainer>();
        const auto p = static_cast<double>(page);
        // Pages start one page size to the right of zero and are brought into place by the first
        // _gotoLevel.
        container->x((p + 1) * m_containerSize + p * m_spaceAfter);
        container->y(50);
        m_graphics->addChild(*container->_getGraphics());
        m_containerView.push_back(container.get());
        m_calculatorItems.push_back(container.get());
        m_containerItems.push_back(std::move(container));
    }
    auto item = std::make_unique<LevelItem>(m_globalStage, m_runtime, i, levelId);
    item->_setStatus(LevelItem::READY_TO_PLAY);
    LevelItem* level = item.get();
    LevelItemContainer* container = m_containerView[page];
    // A repeated id makes a second button, and lookups by that id then find only the newer one.
    m_levels[levelId] = level;
    m_containerBylevelID[levelId] = container;
    level->SIGNAL_CLICK_CALLBACK.add([this](SliderItemPrototype* tapped) { o_clickOnItem(tapped); });
    container->_addChild(level);
    const auto top = static_cast<std::int32_t>(
        gui::PositionManager::_getPosition(gui::PositionsDefinition::_CENTER_VERTICAL).y - 200);
    // The column is the remainder along the line, and the row count wraps after ITEMS_ON_ROW.
    level->x((i % ITEMS_ON_LINE) * m_itemSize);
    level->y(top + ((i / ITEMS_ON_LINE) % ITEMS_ON_ROW) * m_itemSize);
    m_items.push_back(std::move(item));
    ++m_totalIterator;
    return level;
}

void LevelSelector::_init() {
    ++m_inits;
    m_swipeCalculatorHorizontal._setItems(m_calculatorItems);
    // A world without levels has no page to show.
    if (!m_items.empty()) _gotoLevel(m_items.front()->_levelID, false);
}

LevelItem* LevelSelector::_getLevel(const std::string& levelId) const {
    const auto it = m_levels.find(levelId);
    return it == m_levels.end() ? nullptr : it->second;
}

// For callers that need the level to exist: an unknown id throws here, while _getLevel returns
// null.
LevelItem& LevelSelector::o_level(const std::string& levelId) const {
    LevelItem* level = _getLevel(levelId);
    if (!level) throw platform::IllegalOperationError(levelId + " is no level of this selector");
    return *level;
}

// A dx of 0 passes the end checks and moves nothing, but still refreshes every page's state.
void LevelSelector::o_moveBy(double dx) {
    if (m_containerView.empty()) return;
    const auto n = static_cast<double>(m_containerView.size());
    const double total = n * m_containerSize + n * m_spaceAfter;
    const double firstX = m_containerView.front()->x();
    // Past either end only movement back is accepted. The check comes before the shift, so one
    // step may still carry the pages over the limit.
    if ((firstX < -total && dx < 0) || (firstX > m_startPosition && dx > 0)) return;
    const double w = foundation::ScreenMetrics::_stageDesignWidth();
    for (LevelItemContainer* page : m_containerView) {
        page->x(page->x() + dx);
        const double d = std::abs(page->x() - m_startPosition);
        bool selected = true;
        double alpha = 1;
        if (d > PLAYABLE_DISTANCE) {
            // Up to 100 units from the start position a page is fully opaque and selected. At 113
            // alpha is 0.95 and the page still selected, at 152 it is 0.8 and not selected, and at
            // 230 the computed 0.5 is raised to 0.65.
            alpha = 1 - (d - PLAYABLE_DISTANCE) / FADE_DISTANCE;
            selected = alpha > SELECTED_ALPHA;
            alpha = std::min(1.0, std::max(DIM_ALPHA, alpha));
        }
        page->_activated(selected);
        // Taps are judged by the level's own flag, so it has to follow the page's.
        for (LevelItem* level : page->_levels) level->_setSelected(selected);
        page->_getGraphics()->alpha(alpha);

        const bool shown = !(page->x() < -m_containerSize || page->x() > w);
        // Called only on a change; the first time a page comes into view, this is what makes its
        // buttons' nodes.
        if (shown != page->_isActive()) page->_active(shown);
    }
    if (m_distanceToGoal <= GOLD_SCROLL_LIMIT) {
        const auto c = static_cast<std::int32_t>(w * 0.5);
        for (LevelItemContainer* page : m_containerView) {
            const auto x = static_cast<std::int32_t>(page->x());
            // Only a page near its resting place counts. With a stage of 1000 the accepted x runs
            // from 185 to 695, and a page at rest stands at 245.
            if (x < c - 255 - 60 || x > c + 255 - 60) continue;
            const bool gold = page->_isAllGoldFishCompleted();
            // Listeners hear only changes, not every scroll step.
            if (gold != m_lastDispatchChange) {
                m_lastDispatchChange = gold;
                SIGNAL_CONTAINER_IS_GOLD.dispatch(gold);
            }
        }
    }
}

void LevelSelector::_gotoLevel(const std::string& levelId, bool animateOn) {
    LevelItem& level = o_level(levelId);
    level._setSelected(true);
    // The target is the level's whole page, so every level of a page gives the same offset. A page
    // at 1200 with a start of 245 needs -955.
    const double offset = m_startPosition - m_containerBylevelID.at(levelId)->x();
    if (animateOn)
        m_distanceToGoal = offset;
    else
        o_moveBy(offset);
}

void LevelSelector::_selectLasetLevel() {
    // The last level in order of adding; without levels nothing happens.
    if (!m_items.empty()) _gotoLevel(m_items.back()->_levelID, false);
}

// Highlights the button without scrolling to it.
void LevelSelector::_selectLevel(const std::string& levelID) { o_level(levelID)._playHighlight(); }

void LevelSelector::_unselectLevel(const std::string& levelID) { o_level(levelID)._stopHightlight(); }

void LevelSelector::_setLevelStatus(const std::string& levelID, const std::string& status) {
    o_level(levelID)._setStatus(status);
}

void LevelSelector::_setLevelAchievements(const std::string& levelID, const std::string& levelAchievements) {
    o_level(levelID)._setAchievements(levelAchievements);
}

void LevelSelector::_update() {
    if (!m_activated) return;
    // Each update takes a share of what is left, so the scroll slows down as it nears its goal.
    double step = m_distanceToGoal * m_multiplier;
    m_distanceToGoal -= step;
    if (std::abs(m_distanceToGoal) < SCROLL_END) {
        step = m_distanceToGoal;
        m_distanceToGoal = 0;
    }
    if (step != 0) o_moveBy(step);
    m_moveEngine._update();
    for (LevelItemContainer* page : m_containerView) {
        // Alerts and highlights pulse only on selected pages; elsewhere they hold their last
        // state.
        if (!page->_activated()) continue;
        for (LevelItem* level : page->_levels) level->_update();
    }
}

void LevelSelector::o_clickOnItem(SliderItemPrototype* item) {
    // The cast holds because this handler is connected only to LevelItem signals, which send the
    // item itself.
    auto* level = static_cast<LevelItem*>(item);
    if (level->_getSelected())
        SIGNAL_CLICK_ON_ITEM.dispatch(level->_levelID);
    else
        SIGNAL_SCROLL_ON_ITEM.dispatch(level->_levelID);
}

void LevelSelector::_mouseDown(const platform::StageEvent&) {
    if (m_activated) m_moveEngine._mouseDown();
}

void LevelSelector::_mouseUp(const platform::StageEvent&) {
    if (m_activated) m_moveEngine._mouseUp();
}

void LevelSelector::_activated() {
    // A repeated call must not add the listeners and graphics twice.
    if (!m_activated) {
        m_globalStage._addEventListener(platform::StageEvent::MOUSE_UP, m_onMouseUp);
        m_globalStage._addEventListener(platform::StageEvent::MOUSE_DOWN, m_onMouseDown);
        m_guiManager._getLayer()._addChild(m_graphics);
    }
    m_activated = true;
    // Brings selection, dimming and visibility up to date without moving the pages.
    o_moveBy(0);
}

void LevelSelector::_deativated() {
    if (m_activated) {
        m_globalStage._removeEventListener(platform::StageEvent::MOUSE_UP, m_onMouseUp);
        m_globalStage._removeEventListener(platform::StageEvent::MOUSE_DOWN, m_onMouseDown);
        m_guiManager._getLayer()._removeChild(m_graphics);
    }
    m_activated = false;
    // With the listeners gone no release will arrive, so a swipe under way is ended here.
    m_moveEngine._abortSwipe();
}

}  // namespace morvi::mainMenu
