/*
 * Joins a LevelSelector and a GoldCorner into one screen and keeps them in step when it is shown,
 * updated, hidden or destroyed. Level calls are passed on by id, and taps come back out through
 * SIGNAL_CLICK_ON_LEVEL. The only state of its own is the highlighted id, needed to switch the old
 * highlight off.
 */
#include "mainMenu/levelSelector/ScreenLevelSelector.h"

namespace morvi::mainMenu {

// The corner's random source holds runtime by reference, so runtime must outlive the screen.
ScreenLevelSelector::ScreenLevelSelector(gui::GUIManager& guiManager, const std::string& backID,
                                         foundation::IGlobalStage& globalStage, platform::Runtime& runtime)
    : ScreenDefault(guiManager, SCREEN_CATEGORIES),
      m_levelSelector(std::make_unique<LevelSelector>(globalStage, runtime, guiManager)),
      m_goldCorner(std::make_unique<GoldCorner>(guiManager, [&runtime] { return runtime.random(); })) {
    m_relays += relay(m_levelSelector->SIGNAL_CLICK_ON_ITEM, SIGNAL_CLICK_ON_LEVEL);
    // Passing true scrolls to the level and leaves the highlight where it is.
    m_levelSelector->SIGNAL_SCROLL_ON_ITEM.add([this](const std::string& id) { _selectLevel(id, true); });
    m_levelSelector->SIGNAL_CONTAINER_IS_GOLD.add([this](bool gold) { m_goldCorner->_active(gold); });
    _setBackButton(backID);
}

// The screen may be destroyed while still shown, so both parts are switched off here too.
ScreenLevelSelector::~ScreenLevelSelector() {
    m_levelSelector->_deativated();
    m_goldCorner->_visible(false);
}

LevelItem* ScreenLevelSelector::_addLevel(const std::string& levelId, const std::string& screenID) {
    return m_levelSelector->_addLevel(levelId, screenID);
}

void ScreenLevelSelector::_init() { m_levelSelector->_init(); }

void ScreenLevelSelector::_setLevelStatus(const std::string& levelId, const std::string& status) {
    m_levelSelector->_setLevelStatus(levelId, status);
}

void ScreenLevelSelector::_setLevelAchievements(const std::string& id, const std::string& achievements) {
    m_levelSelector->_setLevelAchievements(id, achievements);
}

void ScreenLevelSelector::_selectLevel(const std::string& levelId, bool animateOn) {
    if (!animateOn) {
        // The old level is cleared before the new one is set; in the reverse order, choosing the
        // same id twice would leave it unhighlighted.
        if (m_highlighted) m_levelSelector->_unselectLevel(*m_highlighted);
        m_highlighted = levelId;
        m_levelSelector->_selectLevel(levelId);
    }
    m_levelSelector->_gotoLevel(levelId, animateOn);
}

// Leaves m_highlighted as it is, since that follows only the ids given to _selectLevel without
// animation.
void ScreenLevelSelector::_selectLasetLevel() { m_levelSelector->_selectLasetLevel(); }

void ScreenLevelSelector::_update() {
    m_levelSelector->_update();
    m_goldCorner->_update();
    ScreenDefault::_update();
}

void ScreenLevelSelector::_activate() {
    m_levelSelector->_activated();
    m_goldCorner->_visible(true);
    ScreenDefault::_activate();
}

void ScreenLevelSelector::_deactivate() {
    m_levelSelector->_deativated();
    m_goldCorner->_visible(false);
    ScreenDefault::_deactivate();
}

}  // namespace morvi::mainMenu
