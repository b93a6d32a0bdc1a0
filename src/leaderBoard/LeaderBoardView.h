/*
 * Declares the view and the state its methods share: widgets owned by id, and the ordered list of
 * those now laid out. Call _refresView to fill the list, _activated to put it on the layer,
 * _update regularly while it shows so that swipes advance, and _deativated to take it off.
 */
#pragma once
// The table of the leaderboard: a panel with a clipped, scrolling list of
// rows in which the player's row is highlighted and scrolled into view.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/EventCallback.h"
#include "foundation/IGlobalStage.h"
#include "gui/GSpriteGUI.h"
#include "gui/GUIManager.h"
#include "gui/Scale9Sprite.h"
#include "leaderBoard/LeaderBoardItem.h"
#include "leaderBoard/LeaderPlayersVO.h"
#include "leaderBoard/LeaderBoardTopMembers.h"
#include "mainMenu/slider/MoveEngine.h"
#include "mainMenu/slider/SwipeCalculatorVerticalItems.h"

namespace morvi::leaderBoard {

class LeaderBoardView {
public:
    static constexpr double ROW = 36;
    // The y range in which a row stays switched on; it is wider than the clipped window, so rows
    // are on before they scroll into sight.
    static constexpr double BAND_TOP = -36;
    static constexpr double BAND_BOTTOM = 480;

    LeaderBoardView(foundation::IGlobalStage& globalStage, gui::GUIManager& guiManager);
    ~LeaderBoardView();
    LeaderBoardView(const LeaderBoardView&) = delete;
    LeaderBoardView& operator=(const LeaderBoardView&) = delete;

    void _activated();
    void _deativated();
    void _refresView(std::int32_t playerIndex, std::vector<LeaderPlayersVO> rows, std::size_t count);
    void _update();
    void _changeNickName(const std::string& rowId, const std::string& nick);

    const std::vector<mainMenu::SliderItemPrototype*>& _getDrawn() const { return m_drawn; }
    gui::GSpriteGUI* _getGraphics() const { return m_graphics; }
    const LeaderBoardTopMembers& _getTopMembers() const { return *m_topMembers; }

private:
    void o_moveBy(double dy);
    static void o_band(mainMenu::SliderItemPrototype& item);

    foundation::IGlobalStage& m_globalStage;
    gui::GUIManager& m_guiManager;
    gui::GSpriteGUI* m_graphics;
    std::unique_ptr<gui::Scale9Sprite> m_panel;
    std::unique_ptr<LeaderBoardTopMembers> m_topMembers;
    gstage::GSpriteElementary* m_rows;
    std::map<std::string, std::unique_ptr<LeaderBoardItem>> m_items;
    // Points into m_items, in row order; rebuilt by each _refresView, and valid as long as the
    // widgets stay in the map.
    std::vector<mainMenu::SliderItemPrototype*> m_drawn;
    // Must stay declared before m_moveEngine, which is constructed from it.
    mainMenu::SwipeCalculatorVerticalItems m_swipeCalculator;
    mainMenu::MoveEngine m_moveEngine;
    foundation::EventCallback m_onMouseDown;
    foundation::EventCallback m_onMouseUp;
    bool m_activated = false;
};

}  // namespace morvi::leaderBoard
