#pragma once
// The level's result: victory or "try again", the level's name, three stars
// and the gold fish, the collect-for-video button and home, restart and next.
// When it opens after a victory that raised the level's rank, the new stars
// light one after another and each sends a coin flare to the coin counter;
// SIGNAL_GOLD_ANIMATION_FINISH goes out once per star as its flare arrives,
// which is when its owner pays that star's coins. Closed before the last
// flare has arrived, it sends the remaining ones at once, so every star is
// paid once and only once. Its trainings button only asks for the trainings
// window.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "achievements/ButtonMorviAchievemets.h"
#include "fonts/MTextField.h"
#include "graphics/animations/FlyFlare.h"
#include "gui/BgPopUp.h"
#include "gui/ButtonMorviIcon.h"
#include "gui/PopUpAbstract.h"
#include "gui/Scale9Sprite.h"
#include "gui/ShapeClassic.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/ConnectionList.h"
#include "platform/signals/Signal.h"
#include "popUp/ButtonCollectV2.h"

namespace morvi::popUp {

class PopUpLevelCompleted : public gui::PopUpAbstract {
public:
    static constexpr std::int32_t WIDTH = 640;
    static constexpr std::int32_t HEIGHT = 430;
    // Frames from the opening to the first new star, and between two stars.
    static constexpr std::int32_t FIRST_STAR_DELAY = 34;
    static constexpr std::int32_t STAR_INTERVAL = 22;
    // The coin flare's tint.
    static constexpr std::uint32_t FLARE_COLOR = 0xF7DC16;

    // The runtime times the trainings button's highlight.
    PopUpLevelCompleted(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                        const platform::Runtime& runtime);
    ~PopUpLevelCompleted() override;

    fonts::MTextField* _getLevelName() const { return m_levelName; }
    void _setAddGoldInfo(const std::vector<std::int32_t>& coins) { (void)coins; }
    void _setBuyableLevel() { o_layoutButtons(); }
    void _setFreeNextLevel() { o_layoutButtons(); }
    void _setNextLevelInfo() { m_nextIsWorld = false; }
    void _setNextWorldInfo() { m_nextIsWorld = true; }
    // The next button is shown only where it leads on to a level the player
    // has opened (after a loss, the next level may still be locked); the row
    // closes up without it.
    void _showNext(bool show);
    bool _isNextShown() const { return m_nextShown; }
    // victory: this play; allTimeVictory: the level was ever won; the ranks
    // ("none", "ach1" to "ach4") before and after this play.
    void _setVictory(bool victory, bool allTimeVictory, const std::string& oldResult, const std::string& newResult);
    void _showCollect();
    void _hideCollect();
    // The back key: back to the main menu.
    void _backClick() { SIGNAL_BACK_TO_MAIN_MENU.dispatch(); }

    // The stars the sequence lights, and how many of their flares have arrived.
    std::int32_t _getStarsGained() const { return m_starsGained; }
    std::int32_t _getFlaresArrived() const { return m_flaresArrived; }
    bool _isInfoBoxCatcherShown() const { return m_catcherShown; }

    gui::ButtonMorviIcon& _getMainMenu() const { return *m_mainMenu; }
    gui::ButtonMorviIcon& _getReset() const { return *m_reset; }
    gui::ButtonMorviIcon& _getNext() const { return *m_next; }
    ButtonCollectV2& _getCollect() const { return *m_collect; }
    achievements::ButtonMorviAchievemets& _getAchievementsButton() const { return *m_achievementsButton; }
    gui::ShapeClassic& _getStarsArea() const { return *m_starsArea; }
    gui::ShapeClassic& _getGoldFishArea() const { return *m_goldFishArea; }
    gui::ShapeClassic& _getCatcher() const { return *m_catcher; }
    fonts::MTextField* _getTitle() const { return m_title; }
    // Lit (1) or not (0) for each of the three stars and the gold fish.
    std::vector<bool> _getLit() const;

    platform::Signal<> SIGNAL_RESET;
    platform::Signal<> SIGNAL_BACK_TO_MAIN_MENU;
    platform::Signal<> SIGNAL_NEXT_LEVEL;
    platform::Signal<> SIGNAL_NEXT_WORLD;
    platform::Signal<> SIGNAL_CLICK_COLLECT_FROM_ADVERTISEMENT;
    platform::Signal<> SIGNAL_GOLD_ANIMATION_FINISH;
    platform::Signal<> SIGNAL_SHOW_INFOBOX_ACHIEVEMENTS;
    platform::Signal<> SIGNAL_SHOW_INFOBOX_GOLD_FISH;
    platform::Signal<> SIGNAL_HIDE_INFOBOX;
    platform::Signal<> SIGNAL_OPEN_ACHIEVEMETNS;

protected:
    void o_activated() override;
    void o_deactivated() override;
    void o_update() override;

private:
    struct Star {
        gstage::GSpriteElementary* empty;
        gstage::GSpriteElementary* full;
        double scale;
    };
    void o_layoutButtons();
    void o_light(std::size_t index, bool lit);
    void o_launchStar(std::int32_t star);
    void o_flareArrived();
    void o_payRemaining();
    void o_showCatcher(bool show);

    std::unique_ptr<gui::BgPopUp> m_bg;
    std::unique_ptr<gui::Scale9Sprite> m_panel;
    fonts::MTextField* m_title;
    fonts::MTextField* m_levelName;
    std::vector<Star> m_stars;  // three stars, then the gold fish
    std::unique_ptr<gui::ShapeClassic> m_starsArea;
    std::unique_ptr<gui::ShapeClassic> m_goldFishArea;
    std::unique_ptr<gui::ButtonMorviIcon> m_mainMenu;
    std::unique_ptr<gui::ButtonMorviIcon> m_reset;
    std::unique_ptr<gui::ButtonMorviIcon> m_next;
    std::unique_ptr<ButtonCollectV2> m_collect;
    std::unique_ptr<achievements::ButtonMorviAchievemets> m_achievementsButton;
    // The full-screen catcher while an info box is open.
    gui::GSpriteGUI* m_catcherHolder;
    std::unique_ptr<gui::ShapeClassic> m_catcher;
    bool m_catcherShown = false;
    // The flares fly in design pixels, above the coin counter.
    gui::GSpriteGUI* m_flareHolder;
    std::vector<std::unique_ptr<graphics::FlyFlare>> m_flares;

    bool m_nextIsWorld = false;
    bool m_nextShown = true;
    bool m_victory = false;
    std::int32_t m_starsBefore = 0;
    std::int32_t m_starsGained = 0;
    bool m_goldFishBefore = false;
    bool m_goldFishGained = false;
    std::int32_t m_soundId = -1;
    // Frames since the opening; the stars launched and the flares arrived.
    std::int32_t m_frame = 0;
    std::int32_t m_starsLaunched = 0;
    std::int32_t m_flaresArrived = 0;
    platform::ConnectionList m_relays;
};

}  // namespace morvi::popUp
