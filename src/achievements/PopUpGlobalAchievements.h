#pragma once
// The trainings window: the twelve trainings as a grid of icons, four
// columns of chains with the third training on top, and the bottom line for
// the selected one. It has no rules of its own: its mediator fills the
// bottom line, the controller opens and closes it. Opening on a newly
// completed training selects it and celebrates it 450 ms later.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "achievements/GAchBottomLine.h"
#include "achievements/GlobalAchievementsItem.h"
#include "achievements/StarAnimationSimple.h"
#include "fonts/MTextField.h"
#include "gui/BgPopUp.h"
#include "gui/ButtonMorviIcon.h"
#include "gui/PopUpAbstract.h"
#include "gui/Scale9Sprite.h"
#include "mainMenu/FireWorks.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/ConnectionList.h"
#include "playerProfile/GAchStatus.h"
#include "playerProfile/GlobalAchievements.h"

namespace morvi::achievements {

class PopUpGlobalAchievements : public gui::PopUpAbstract {
public:
    static constexpr std::int32_t WIDTH = 720;
    static constexpr std::int32_t HEIGHT = 432;
    static constexpr double CELEBRATION_DELAY_MS = 450;

    // The runtime's timer brings the celebration; it must outlive the window.
    PopUpGlobalAchievements(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                            platform::Runtime& runtime);
    ~PopUpGlobalAchievements() override;

    // The rules' live list (not a copy); it must outlive the window.
    void _setGAchievmentStatus(const std::vector<playerProfile::GAchStatus>* statuses);
    void _setGAchievmentStatusLock();
    void _setLastNewAchievement(const std::string& achievementId);
    void _redraw();
    void _unselectItem();
    GAchBottomLine& _getGAchBottomLine() { return m_bottomLine; }

    // For tests and screenshots.
    GlobalAchievementsItem* _getItem(const std::string& achievementId) const;
    const std::vector<std::unique_ptr<GlobalAchievementsItem>>& _getItems() const { return m_items; }
    GlobalAchievementsItem* _getSelected() const { return m_lastSelected; }
    const mainMenu::FireWorks& _getFireWorks() const { return *m_fireWorks; }
    const StarAnimationSimple& _getStarAnimation() const { return *m_starAnimation; }
    gui::ButtonMorviIcon& _getCloseButton() const { return *m_close; }

    platform::Signal<const std::string&> SIGNAL_CLICK_ON_ACHIEVEMENTS;
    platform::Signal<> SIGNAL_CLICK_MORE_INFO;
    platform::Signal<> SIGNAL_CLICK_SHARE;
    platform::Signal<> SIGNAL_CLICK_CLOSE;

protected:
    void o_activated() override;
    void o_deactivated() override;
    void o_update() override;

private:
    void o_select(GlobalAchievementsItem* item);
    void o_celebrate(const std::string& achievementId);
    void o_cancelCelebration();
    gstage::GSpriteElementary* o_line(std::int32_t textureId, double x, double y, bool bottomLeft, std::uint32_t tint);

    platform::Runtime& m_runtime;
    std::unique_ptr<gui::BgPopUp> m_bg;
    std::unique_ptr<gui::Scale9Sprite> m_panel;
    fonts::MTextField* m_titleMemory;
    fonts::MTextField* m_titleLogic;
    gstage::GSpriteElementary* m_grid;
    std::vector<gstage::GSpriteElementary*> m_lines;
    std::vector<std::unique_ptr<GlobalAchievementsItem>> m_items;
    std::unique_ptr<gui::ButtonMorviIcon> m_close;
    GAchBottomLine m_bottomLine;
    std::unique_ptr<mainMenu::FireWorks> m_fireWorks;
    std::unique_ptr<StarAnimationSimple> m_starAnimation;
    GlobalAchievementsItem* m_lastSelected = nullptr;
    const std::vector<playerProfile::GAchStatus>* m_statuses = nullptr;
    std::string m_newAchievement;
    platform::TimerId m_celebration = 0;
    bool m_effectsShown = false;
    platform::ConnectionList m_relays;
};

}  // namespace morvi::achievements
