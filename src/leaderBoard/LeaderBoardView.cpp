/*
 * Draws the leaderboard's scrolling list and its top members, and turns mouse swipes into row
 * movement. _refresView lays the rows out from the top and records them in m_drawn; the swipe
 * calculator's signal then leads to o_moveBy, which shifts the recorded rows and lets o_band
 * switch off those far outside the window. Row widgets are kept by id in m_items and used again on
 * the next refresh. Mouse listeners and swipe updates work between _activated and _deativated.
 */
#include "leaderBoard/LeaderBoardView.h"

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "gui/PositionManager.h"
#include "gui/PositionsDefinition.h"
#include "gui/StaticManager.h"
#include "platform/runtime/StageEvent.h"

namespace morvi::leaderBoard {

namespace {
constexpr double WINDOW_W = 440;
constexpr double WINDOW_H = 285;
constexpr double END_WINDOW = 400;
constexpr double PLAYER_AT = 72 + 15;
}  // namespace

LeaderBoardView::LeaderBoardView(foundation::IGlobalStage& globalStage, gui::GUIManager& guiManager)
    : m_globalStage(globalStage),
      m_guiManager(guiManager),
      m_graphics(gui::StaticManager::_getSpriteGUI(0, nullptr, 1)),
      m_panel(std::make_unique<gui::Scale9Sprite>(390, 423, 40, 40, 40, 40)),
      m_topMembers(std::make_unique<LeaderBoardTopMembers>()),
      m_rows(gui::StaticManager::_getSprite()),
      m_swipeCalculator(globalStage),
      m_moveEngine(globalStage, m_swipeCalculator) {
    m_graphics->mouseEnabled(true);
    m_graphics->mouseChildren(true);
    gui::PositionManager::_setPosition(gui::PositionsDefinition::_CENTER, *m_graphics, -240, -240);
    m_panel->_setTexture(config::GraphicsDatabase::_getTexture(config::BitmapkontextNames::tableNormalize));
    m_panel->y(-10);
    m_rows->x(30);
    m_rows->y(180);
    m_rows->clipRect(platform::Rect{0, 0, WINDOW_W, WINDOW_H});
    m_graphics->addChild(*m_panel);
    m_topMembers->_getGraphics()->y(12);
    m_graphics->addChild(*m_topMembers->_getGraphics());
    m_graphics->addChild(*m_rows);
    m_swipeCalculator._setItems(m_drawn);
    m_swipeCalculator._signalMoveBy().add([this](double, double dy) { o_moveBy(dy); });
    // Kept in members so that _deativated can hand over for removal the same callbacks that
    // _activated registered.
    m_onMouseDown = [this](const platform::StageEvent&) {
        if (m_activated) m_moveEngine._mouseDown();
    };
    m_onMouseUp = [this](const platform::StageEvent&) {
        if (m_activated) m_moveEngine._mouseUp();
    };
}

LeaderBoardView::~LeaderBoardView() {
    _deativated();
    m_items.clear();
    m_rows->removeChildren();
    m_graphics->removeChildren();
    m_topMembers.reset();
    gui::StaticManager::_setSprite(m_rows);
    gui::StaticManager::_setSpriteGUI(m_graphics);
}

void LeaderBoardView::_activated() {
    if (!m_activated) {
        m_globalStage._addEventListener(platform::StageEvent::MOUSE_DOWN, m_onMouseDown);
        m_globalStage._addEventListener(platform::StageEvent::MOUSE_UP, m_onMouseUp);
        m_guiManager._getLayer()._addChild(m_graphics);
    }
    m_activated = true;
}

void LeaderBoardView::_deativated() {
    if (m_activated) {
        m_globalStage._removeEventListener(platform::StageEvent::MOUSE_DOWN, m_onMouseDown);
        m_globalStage._removeEventListener(platform::StageEvent::MOUSE_UP, m_onMouseUp);
        m_moveEngine._abortSwipe();
    }
    m_guiManager._getLayer()._removeChild(m_graphics);
    m_activated = false;
}

void LeaderBoardView::_update() {
    if (m_activated) m_moveEngine._update();
}

void LeaderBoardView::o_band(mainMenu::SliderItemPrototype& item) {
    // Both ends count as inside. In an unscrolled list row 13 at y 468 is on and row 14 at 504 is
    // off.
    const bool on = item.y() >= BAND_TOP && item.y() <= BAND_BOTTOM;
    item._getGraphics()->active(on);
    item._getGraphics()->visible(on);
}

void LeaderBoardView::_refresView(std::int32_t playerIndex, std::vector<LeaderPlayersVO> rows, std::size_t count) {
    if (count > rows.size()) count = rows.size();
    m_topMembers->_setLeaderBoardData(rows);
    m_drawn.clear();
    // Widgets left from an earlier refresh may have no row this time, so hide them first; the loop
    // below turns the needed ones back on.
    for (auto& [id, item] : m_items) {
        item->_getGraphics()->visible(false);
        item->_getGraphics()->active(false);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const LeaderPlayersVO& row = rows[i];
        // An id seen before finds its widget, a new one gets an empty slot that is filled below.
        // Ids must be unique within rows, or two places would share one widget.
        auto& item = m_items[row._id];
        if (!item) {
            item = std::make_unique<LeaderBoardItem>();
            m_rows->addChild(*item->_getGraphics());
        }
        item->_setNickName(row._nick);
        item->_setScore(std::to_string(row._score));
        item->_setPlayerPosition(std::to_string(i + 1));
        item->y(ROW * static_cast<double>(i));
        m_drawn.push_back(item.get());
        o_band(*item);
        item->_setSelected(static_cast<std::int32_t>(i) == playerIndex);
    }
    m_swipeCalculator._setItems(m_drawn);
    // Places up to index 7 need no scroll. For index 8 the shift is 87 - 288 = -201, which takes
    // the row from 288 to 87.
    if (playerIndex > 7) o_moveBy(PLAYER_AT - ROW * playerIndex);
}

void LeaderBoardView::o_moveBy(double dy) {
    if (m_drawn.empty()) return;
    const double first = m_drawn.front()->y();
    // Tested before the move, so the last step may pass the limit by up to its own length. With 50
    // rows upward movement stops once the first row's y is below 400 - 1800 = -1400; with 11 rows
    // the limit is 4, so a list at 0 does not move up.
    if (dy < 0 && first < END_WINDOW - ROW * static_cast<double>(m_drawn.size())) return;
    if (dy > 0 && first > 0) return;
    for (mainMenu::SliderItemPrototype* item : m_drawn) {
        item->y(item->y() + dy);
        o_band(*item);
    }
}

void LeaderBoardView::_changeNickName(const std::string& rowId, const std::string& nick) {
    const auto found = m_items.find(rowId);
    if (found != m_items.end()) found->second->_setNickName(nick);
    m_topMembers->_setMember(rowId, nick);
}

}  // namespace morvi::leaderBoard
