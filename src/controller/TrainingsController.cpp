/*
 * Wires the trainings' parts together by signals: the rules decide when the buttons appear and
 * when a training is completed, the marker decides when a new one lights them, and this class
 * carries both to the registered buttons, the window's mediator and the notice. A level result
 * goes in through the rules and may come back as a signal. Buttons hear only what is sent after
 * they were added, so they have to be added before _initAfterEvents.
 */
#include "controller/TrainingsController.h"

#include "playerProfile/GlobalAchievements.h"

namespace morvi::controller {

// The window mediator is given references to the window, both info dialogs and the rules, so those
// members are built before it. The subscriptions come last, when the objects their listeners touch
// exist.
TrainingsController::TrainingsController(playerProfile::PlayerProfile& profile, gui::GUIManager& gui,
                                         foundation::IGlobalStage& hub, platform::Runtime& runtime,
                                         interfaces::IRewardedVideo* rewardedVideo, popUp::PopUpNotice* notice)
    : m_profile(profile),
      m_notice(notice),
      m_rules(profile, [&runtime] { return runtime.wallClock(); }),
      m_marker(profile),
      m_window(std::make_unique<achievements::PopUpGlobalAchievements>(gui, hub, runtime)),
      m_basicInfo(std::make_unique<achievements::PopUpGAchBasicInfo>(gui, hub)),
      m_sprintInfo(std::make_unique<achievements::PopUpGAchSprintInfo>(gui, hub,
                                                                       [&runtime] { return runtime.wallClock(); })),
      m_windowMediator(std::make_unique<achievements::GlobalAchievementsPopUpMediator>(
          *m_window, *m_basicInfo, *m_sprintInfo, m_rules, rewardedVideo)) {
    o_subscribeRules();
    o_subscribeMarker();
    o_subscribeDialogs();
}

TrainingsController::TrainingsController(const app::AppServices& services, interfaces::IRewardedVideo* rewardedVideo,
                                         popUp::PopUpNotice* notice)
    : TrainingsController(services.profile, services.gui, services.hub, services.runtime, rewardedVideo, notice) {}

// The current visibility and lighting are not replayed to a button added late; it stays as it is
// until the next signal.
void TrainingsController::_addButton(Button button) { m_buttons.push_back(std::move(button)); }

void TrainingsController::o_subscribeRules() {
    m_connections += m_rules.SIGNAL_SHOW_ACHIEVEMENTS_BUTTONS.connect([this](bool firstTime) {
        o_buttonsVisible(true);
        m_windowMediator->_achievementsEnabled(true);
        // Lit until the window is next opened.
        if (!firstTime) return;
        // Remembers that this lighting did not come from the marker, so _open has to switch it off
        // itself.
        m_litUntilOpened = true;
        o_buttonsLighting(true);
    });
    m_connections += m_rules.SIGNAL_HIDE_ACHIEVEMENTS_BUTTONS.connect([this] {
        o_buttonsVisible(false);
        m_windowMediator->_achievementsEnabled(false);
    });
    m_connections += m_rules.SIGNAL_ACHIEVEMENT_COMPLETED.connect([this](const std::string& id) {
        m_marker._setNewAchievement(id);
        // A button's functions may be left empty; calling an empty std::function would throw, so
        // each is tested first.
        for (const Button& b : m_buttons)
            if (b.newOne) b.newOne();
        if (!m_notice) return;
        popUp::PopUpNotice::Notice notice;
        notice.title = {NOTICE_TEXT, " ", _titleKey(id)};
        notice.line = {NOTICE_COMPLETED};
        m_notice->_queue(std::move(notice));
    });
}

void TrainingsController::o_subscribeMarker() {
    m_connections += m_marker.SIGNAL_START_LIGHTING.connect([this](const std::string& id) {
        // The mediator is told which training is new before the buttons light up, so a window
        // opened from a lit button already knows it.
        m_windowMediator->_setLastNewAchievement(id);
        o_buttonsLighting(true);
    });
    m_connections += m_marker.SIGNAL_END_LIGHTING.connect([this](const std::string&) { o_buttonsLighting(false); });
}

void TrainingsController::o_subscribeDialogs() {
    m_connections += m_window->SIGNAL_CLICK_CLOSE.connect([this] { _close(); });
    m_connections += m_basicInfo->SIGNAL_CLICK.connect([this] { m_basicInfo->_activate(false); });
    m_connections += m_sprintInfo->SIGNAL_CLICK.connect([this] { m_sprintInfo->_activate(false); });
}

void TrainingsController::_initAfterEvents() {
    m_rules._initAfterEvents();
    m_marker._initAfterEvents();
}

void TrainingsController::_levelCompleted(const std::string& levelID, const std::string& oldAchievements,
                                          const std::string& newAchievements, bool buyable, bool victoryCurrent,
                                          bool victoryFirstTimes, bool victoryAllTime,
                                          const std::optional<std::vector<std::int32_t>>& addGold,
                                          bool worldCompleted, bool worldCompletedFirstTime, bool showCollectButton) {
    // Both counters are read from the profile at this moment, so a change made to them after the
    // call does not reach the rules.
    m_rules._levelCompleted(levelID, oldAchievements, newAchievements, buyable, victoryCurrent, victoryFirstTimes,
                            victoryAllTime, addGold, worldCompleted, worldCompletedFirstTime, showCollectButton,
                            m_profile._getLevelTryToCompleted(levelID), m_profile._getLevelCompledTimes(levelID));
}

std::string TrainingsController::_titleKey(const std::string& achievementId) {
    using playerProfile::GlobalAchievements;
    const std::string category = GlobalAchievements()._getAchievementCategory(achievementId);
    // Memory and logic list trainings use the SPRINT_ keys, every other category the COUNT_ ones;
    // an id X outside those two lists gives #POPUP_GLOBAL_ACHIEVEMENTS_COUNT_X_TITTLE.
    const bool sprint =
        category == GlobalAchievements::CATEGORY_MEMORY_LIST || category == GlobalAchievements::CATEGORY_LOGIC_LIST;
    return std::string("#POPUP_GLOBAL_ACHIEVEMENTS_") + (sprint ? "SPRINT_" : "COUNT_") + achievementId + "_TITTLE";
}

// Redraws before activating, so the window comes up with current contents; a tap while it is
// already active changes nothing, not even the lighting.
void TrainingsController::_open() {
    if (m_window->_getActivated()) return;
    m_windowMediator->_redraw();
    m_window->_activate(true);
    // The marker ends a new training's lighting; the first switch-on's is ours.
    if (m_litUntilOpened) {
        m_litUntilOpened = false;
        o_buttonsLighting(false);
    }
    m_marker._achievementCheck();
}

void TrainingsController::_close() {
    // The info dialogs are closed along with the window, so neither is left active without it.
    m_basicInfo->_activate(false);
    m_sprintInfo->_activate(false);
    m_window->_activate(false);
}

void TrainingsController::_update() {
    m_windowMediator->_update();
}

void TrainingsController::o_buttonsVisible(bool visible) {
    for (const Button& b : m_buttons)
        if (b.visible) b.visible(visible);
}

void TrainingsController::o_buttonsLighting(bool on) {
    for (const Button& b : m_buttons)
        if (b.lighting) b.lighting(on);
}

}  // namespace morvi::controller
