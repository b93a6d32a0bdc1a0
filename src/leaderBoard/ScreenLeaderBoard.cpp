/*
 * Runs the leaderboard screen and keeps the profile's gold fish count, the table model and the
 * visible list in step. The constructor loads the stored table or makes a new one, then refreshes
 * it if the board is unlocked. _activate chooses between the board and the progress banner, and
 * for the board copies the current score into the model and passes the rows to the view. The view
 * and the offline banner sit on the GUI layer, not inside the screen's own node, so they are added
 * and removed separately.
 */
#include "leaderBoard/ScreenLeaderBoard.h"

#include "foundation/ScreenMetrics.h"
#include "gui/MorviShape.h"
#include "gui/PositionManager.h"
#include "gui/PositionsDefinition.h"
#include "localisation/Localization.h"
#include "platform/debug/debugLog.h"
#include "soundEngine/SoundModel.h"
#include "soundEngine/defs/SoundFactory.h"

namespace morvi::leaderBoard {

namespace {
constexpr std::int32_t NICK_FONT = 16;
constexpr std::int32_t NICK_LABEL_SHIFT_X = -2;
constexpr double NICK_MARGIN = 10;
// The table's right and bottom edges from the stage centre.
constexpr double TABLE_RIGHT_OF_CENTRE = 240;
constexpr double TABLE_BELOW_CENTRE = 258;
// Places 1 to 50, or every row once the player is below them.
constexpr std::int32_t ALL_ROWS_FROM = 50;
}  // namespace

ScreenLeaderBoard::ScreenLeaderBoard(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                                     playerProfile::PlayerProfile& playerProfile, std::function<double()> wallClock,
                                     std::function<double()> random)
    : ScreenDefault(guiManager, SCREEN_LEADERBOARDS),
      m_globalStage(globalStage),
      m_playerProfile(playerProfile),
      m_model(std::make_unique<LeaderBoardModel>(playerProfile._getWorldGlobalGoldFishiesTotal(),
                                                 std::move(random))),
      m_statusOffline(std::make_unique<LeaderBoardStatusOffline>()),
      m_view(std::make_unique<LeaderBoardView>(globalStage, guiManager)),
      m_requementsInfo(std::make_unique<LeaderBoardRequementsInfo>()),
      m_changeNick(std::make_unique<gui::ButtonMorvi>(gstage::UserData{}, gui::MorviShape::SIZE_1, NICK_FONT,
                                                      NICK_LABEL_SHIFT_X, 0)) {
    localisation::Localization::_mapAndUpdateBasic(m_changeNick->_text, localisation::Localization::MENU_CHANGE_NICK);
    gui::PositionManager::_setPosition(gui::PositionsDefinition::_BUTTONS_CHANGE_NICK, *m_changeNick->_getGraphics());
    // A wide label must not push the button over the right edge.
    gstage::GSpriteElementary* nick = m_changeNick->_getGraphics();
    const double right = foundation::ScreenMetrics::_stageDesignWidth() - NICK_MARGIN;
    // Without a background texture the width counts as 0, so just x itself is kept inside the
    // margin.
    const double width = m_changeNick->m_bgTexture ? m_changeNick->m_bgTexture->_width() : 0;
    if (nick->x() + width > right) nick->x(right - width);
    // On narrow screens the table would cover it: it goes under the table.
    const double stageW = foundation::ScreenMetrics::_stageDesignWidth();
    const double stageH = foundation::ScreenMetrics::_stageDesignHeight();
    // On a stage 800 wide the table ends at 640. A button 160 wide that was pushed back to x 630
    // by the line above goes under the table; one 150 wide stops at 640 and stays beside it.
    if (nick->x() < stageW / 2 + TABLE_RIGHT_OF_CENTRE) nick->y(stageH / 2 + TABLE_BELOW_CENTRE);
    m_relays += relay(m_changeNick->SIGNAL_CLICK, SIGNAL_SHOW_NICK_NAME_POP_UP);
    m_graphics->addChild(*m_requementsInfo->_getGraphics());
    m_graphics->addChild(*m_changeNick->_getGraphics());
    _setBackButton(SCREEN_MAIN_MENU);

    // The model works on the table object the profile keeps. A stored table
    // that does not hold together is made anew, with the player's own name
    // and gold fish from the profile.
    const platform::Value* stored = m_playerProfile._getLeaderBoardData();
    if (!stored || !LeaderBoardModel::_isSound(*stored, m_playerProfile._getWorldGlobalGoldFishiesTotal())) {
        if (stored) platform::debugLog("leaderboard", "the stored table is damaged; a new one is made");
        m_model->_createTable(m_playerProfile._getPlayerID(), m_playerProfile._getPlayerName().value_or(std::string()),
                              m_playerProfile._getWorldGlobalGoldFishies(), LeaderBoardModel::BOTS);
        m_model->_refreshData(0);
        m_playerProfile._setLeaderBoardData(*m_model->_getTable());
    }
    // Load from the profile even after making a table, so that the model works on the profile's
    // object and not on the one it built.
    m_model->_load(m_playerProfile._getLeaderBoardData());
    if (_isUnlocked()) {
        // Built if the board is already unlocked here; otherwise the pointer stays null and
        // wallClock is left unused.
        m_refreshModel = std::make_unique<LeaderBoardRefreshModel>(*m_model, m_playerProfile, std::move(wallClock));
        m_model->_setPlayerScore(m_playerProfile._getWorldGlobalGoldFishies());
        m_refreshModel->_refresh();
    }
}

ScreenLeaderBoard::~ScreenLeaderBoard() {
    // m_graphics belongs to the base class and outlives the members owning these nodes, so they
    // must be taken out before those members go. The view takes itself off the layer in its own
    // destructor.
    for (gstage::GSpriteElementary* node : {m_requementsInfo->_getGraphics(), m_changeNick->_getGraphics()})
        o_show(node, false);
    m_guiManager._getLayer()._removeChild(m_statusOffline->_getGraphics());
}

bool ScreenLeaderBoard::_isUnlocked() const {
    return m_playerProfile._getLevelCompletedCounter() >= LEVEL_NEEDS_TO_OPEN_LEADER_BOARD;
}

void ScreenLeaderBoard::o_show(gstage::GSpriteElementary* node, bool shown) {
    const bool there = node->parent() == m_graphics;
    if (shown && !there) m_graphics->addChild(*node);
    if (!shown && there) m_graphics->removeChild(*node);
}

void ScreenLeaderBoard::_activate() {
    m_shown = true;
    // Remembered for o_refreshOffline, so the banner follows the layout now on display even if the
    // player passes the level limit meanwhile.
    m_shownUnlocked = _isUnlocked();
    if (m_shownUnlocked) {
        soundEngine::SoundModel::_playSoundFromFactoryID(soundEngine::SoundFactory::LEADERBOARD_OPEN);
        m_model->_setPlayerScore(m_playerProfile._getWorldGlobalGoldFishies());
        const std::int32_t p = m_model->_getPlayerPosition();
        const std::size_t all = m_model->_getLeaderBoardData().size();
        // Index 49 is place 50 and still fits in 50 rows; index 50 would not, so the whole table
        // is passed.
        m_view->_refresView(p, m_model->_getLeaderBoardData(), p >= ALL_ROWS_FROM ? all : ALL_ROWS_FROM);
        m_view->_activated();
        // On top of the screen's node again.
        o_show(m_changeNick->_getGraphics(), false);
        // o_show skips a node that is already a child, so taking it out first is what moves it to
        // the end of the child list.
        o_show(m_changeNick->_getGraphics(), true);
        o_show(m_requementsInfo->_getGraphics(), false);
        ScreenDefault::_activate();
        // A missing name counts as empty, so the request is repeated at each unlocked opening
        // until a name is set.
        if (m_playerProfile._getPlayerName().value_or(std::string()).empty()) SIGNAL_SHOW_NICK_NAME_POP_UP.dispatch();
    } else {
        m_requementsInfo->_refresh(m_playerProfile._getLevelCompletedCounter(), LEVEL_NEEDS_TO_OPEN_LEADER_BOARD);
        o_show(m_requementsInfo->_getGraphics(), true);
        o_show(m_changeNick->_getGraphics(), false);
        m_view->_deativated();
        ScreenDefault::_activate();
    }
    o_refreshOffline();
}

void ScreenLeaderBoard::_deactivate() {
    // Cleared before the call below, which then removes the offline banner whatever the connection
    // state.
    m_shown = false;
    o_refreshOffline();
    m_view->_deativated();
    ScreenDefault::_deactivate();
}

void ScreenLeaderBoard::_update() {
    m_view->_update();
    ScreenDefault::_update();
}

std::int32_t ScreenLeaderBoard::_playerCurrenPosition() {
    m_model->_setPlayerScore(m_playerProfile._getWorldGlobalGoldFishies());
    return m_model->_getPlayerPosition();
}

void ScreenLeaderBoard::_changePlayerNickName(const std::string& nick) {
    // The name lives in both the table and the drawn rows; changing one alone would leave the
    // other stale.
    m_model->_changeNickName(m_playerProfile._getPlayerID(), nick);
    m_view->_changeNickName(m_playerProfile._getPlayerID(), nick);
    if (const platform::Value* table = m_model->_getTable()) m_playerProfile._setLeaderBoardData(*table);
    // Take up the profile's object again, as in the constructor.
    m_model->_load(m_playerProfile._getLeaderBoardData());
}

void ScreenLeaderBoard::_setConectionStatus(bool online) {
    m_online = online;
    o_refreshOffline();
}

void ScreenLeaderBoard::o_refreshOffline() {
    // Over the list, on the screens' layer, while the screen is shown.
    gui::GSpriteGUI* banner = m_statusOffline->_getGraphics();
    if (m_shown && !m_online && m_shownUnlocked) m_guiManager._getLayer()._addChild(banner);
    else m_guiManager._getLayer()._removeChild(banner);
}

}  // namespace morvi::leaderBoard
