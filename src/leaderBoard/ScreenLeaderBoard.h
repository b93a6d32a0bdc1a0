/*
 * Declares the screen that ties the player's profile to the leaderboard's model, refresh, list and
 * banners. The owner drives it through _activate, _update and _deactivate, passes name and
 * connection changes in, and listens to SIGNAL_SHOW_NICK_NAME_POP_UP to ask for a name. What is
 * shown depends on the completed levels at the moment of _activate.
 */
#pragma once
// The leaderboard screen: below LEVEL_NEEDS_TO_OPEN_LEADER_BOARD completed
// levels only the banner with the progress towards it; from there the board
// with the change-nick button, the offline banner and the nickname request.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/IGlobalStage.h"
#include "gui/ButtonMorvi.h"
#include "leaderBoard/LeaderBoardModel.h"
#include "leaderBoard/LeaderBoardRefreshModel.h"
#include "leaderBoard/LeaderBoardRequementsInfo.h"
#include "leaderBoard/LeaderBoardStatusOffline.h"
#include "leaderBoard/LeaderBoardView.h"
#include "mainMenu/ScreenDefault.h"
#include "platform/signals/ConnectionList.h"
#include "platform/signals/Signal.h"
#include "playerProfile/PlayerProfile.h"

namespace morvi::leaderBoard {

class ScreenLeaderBoard : public mainMenu::ScreenDefault {
public:
    // The limit itself unlocks: 29 completed levels show the banner, 30 the board.
    static constexpr std::int32_t LEVEL_NEEDS_TO_OPEN_LEADER_BOARD = 30;

    // wallClock (ms since 1970) drives the twelve-hour refreshes; random is
    // uniform in [0, 1).
    ScreenLeaderBoard(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                      playerProfile::PlayerProfile& playerProfile, std::function<double()> wallClock,
                      std::function<double()> random);
    ~ScreenLeaderBoard() override;

    void _activate() override;
    void _deactivate() override;
    void _update() override;

    // The player's row index from 0.
    std::int32_t _playerCurrenPosition();
    void _changePlayerNickName(const std::string& nick);
    void _setConectionStatus(bool online);

    bool _isUnlocked() const;
    const LeaderBoardRequementsInfo& _getRequementsInfo() const { return *m_requementsInfo; }
    const LeaderBoardStatusOffline& _getStatusOffline() const { return *m_statusOffline; }
    const LeaderBoardModel& _getModel() const { return *m_model; }
    const LeaderBoardView& _getView() const { return *m_view; }
    gui::ButtonMorvi& _getChangeNickButton() const { return *m_changeNick; }

    // Sent on a click of the change-nick button and when the board opens for a player without a
    // name.
    platform::Signal<> SIGNAL_SHOW_NICK_NAME_POP_UP;

private:
    void o_refreshOffline();
    void o_show(gstage::GSpriteElementary* node, bool shown);

    foundation::IGlobalStage& m_globalStage;
    playerProfile::PlayerProfile& m_playerProfile;
    std::unique_ptr<LeaderBoardModel> m_model;
    // Null if the board was locked when the screen was built; declared after m_model because it is
    // constructed from it.
    std::unique_ptr<LeaderBoardRefreshModel> m_refreshModel;
    std::unique_ptr<LeaderBoardStatusOffline> m_statusOffline;
    std::unique_ptr<LeaderBoardView> m_view;
    std::unique_ptr<LeaderBoardRequementsInfo> m_requementsInfo;
    std::unique_ptr<gui::ButtonMorvi> m_changeNick;
    // Offline until told otherwise, so an unlocked board opens with the offline banner.
    bool m_online = false;
    bool m_shownUnlocked = false;
    bool m_shown = false;
    // Declared last, hence destroyed before the button whose clicks it relays.
    platform::ConnectionList m_relays;
};

}  // namespace morvi::leaderBoard
