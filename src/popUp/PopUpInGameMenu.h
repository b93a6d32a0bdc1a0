#pragma once
// The in-game menu (pause): the level's name and three controls, back to the
// level, restart and main menu. It reports the choice and leaves closing to
// its owner, who resumes or leaves the level; the back key is the resume.
// The sound corner button stands beside it while it is open (its owner shows it).
// Its trainings button only asks for the trainings window.

#include <functional>
#include <memory>
#include <string>

#include "achievements/ButtonMorviAchievemets.h"
#include "gui/ButtonMorviIcon.h"
#include "gui/PopUpTextInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/ConnectionList.h"
#include "platform/signals/Signal.h"

namespace morvi::popUp {

class PopUpInGameMenu : public gui::PopUpTextInfo {
public:
    static constexpr std::int32_t WIDTH = 560;
    static constexpr std::int32_t HEIGHT = 330;
    // The blue of the glow behind the in-game menu.
    static constexpr std::uint32_t GLOW_COLOR = 0x296FE9;

    // The runtime times the trainings button's highlight.
    PopUpInGameMenu(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                    const platform::Runtime& runtime);
    ~PopUpInGameMenu() override;

    // "Level: " and the level's number from 1, from a level id such as
    // "classic/world_0/level_23"; an id without a level number shows the word alone.
    void _setLevelTitle(const std::string& levelId);
    void _backClick() { SIGNAL_CLOSE.dispatch(); }

    gui::ButtonMorviIcon& _getClose() const { return *m_close; }
    gui::ButtonMorviIcon& _getReset() const { return *m_reset; }
    gui::ButtonMorviIcon& _getMainMenu() const { return *m_mainMenu; }
    fonts::MTextField* _getLevelName() const { return m_mainText; }
    achievements::ButtonMorviAchievemets& _getAchievementsButton() const { return *m_achievementsButton; }

    // The interstitial gate ("showAds", its full interval), asked at every
    // opening once set: when it opens and an interstitial is ready, SIGNAL_SHOW_INTERSTITIAL;
    // when none is ready, the gate forgets its last opening, so that the
    // next opening may show one at once.
    void _setInterstitialGate(platform::Runtime& runtime, std::function<bool()> interstitialReady);
    platform::Signal<> SIGNAL_SHOW_INTERSTITIAL;

    platform::Signal<> SIGNAL_CLOSE;
    platform::Signal<> SIGNAL_RESET;
    platform::Signal<> SIGNAL_BACK_TO_MENU;
    platform::Signal<> SIGNAL_OPEN_ACHIEVEMETNS;

protected:
    void o_activated() override;
    void o_update() override;

private:
    std::unique_ptr<gui::ButtonMorviIcon> m_mainMenu;
    std::unique_ptr<gui::ButtonMorviIcon> m_reset;
    std::unique_ptr<gui::ButtonMorviIcon> m_close;
    std::unique_ptr<achievements::ButtonMorviAchievemets> m_achievementsButton;
    platform::Runtime* m_runtime = nullptr;
    std::function<bool()> m_interstitialReady;
    platform::ConnectionList m_relays;
};

}  // namespace morvi::popUp
