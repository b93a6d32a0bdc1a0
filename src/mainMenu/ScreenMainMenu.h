#pragma once
// The first screen of the menus: the title with its entry animation, the
// campaign and leaderboard buttons, the extras button with the studio logo,
// the skin shop button with its "new" badge and steady pulse, the trainings
// button and, while a small news item waits, the news button.

#include <cstdint>
#include <memory>
#include <string>

#include "achievements/ButtonMorviAchievemets.h"
#include "fonts/MTextField.h"
#include "graphics/logo/OstrelSmallLogo.h"
#include "gstage/GSpriteElementary.h"
#include "gui/ButtonMorvi.h"
#include "gui/ButtonMorviIcon.h"
#include "gui/HightlightComponent.h"
#include "mainMenu/ScreenDefault.h"
#include "platform/runtime/Runtime.h"
#include "platform/signals/ConnectionList.h"
#include "platform/signals/Signal.h"

namespace morvi::mainMenu {

class ScreenMainMenu : public ScreenDefault {
public:
    static constexpr std::int64_t NEWS_HIGHLIGHT_MS = 3600000;

    // campaignScreenId: the first category's id, its world selector's key.
    ScreenMainMenu(gui::GUIManager& guiManager, const std::string& campaignScreenId, const platform::Runtime& runtime);
    ~ScreenMainMenu() override;

    void _newsButtonVisible(bool visible);
    void _achievemetnsButtonVisible(bool visible);
    void _achievemetnsButtonLighting(bool visible);
    void _achievemetnsButtonNew();
    // The main screen has no continue button.
    void _showContinueButton() {}

    void _activate() override;
    void _deactivate() override;
    void _update() override;

    // The title's scale and brightness for update count t of its animation.
    static double _titleScale(std::int32_t t);
    static double _titleBrightness(std::int32_t t);

    gstage::GSpriteElementary* _getTitle() const { return m_title; }
    gui::ButtonMorvi* _getSkinButton() const { return m_skinButton.get(); }
    gui::ButtonMorvi* _getExtraButton() const { return m_extraButton.get(); }
    graphics::OstrelSmallLogo& _getLogo() { return m_logo; }
    gui::ButtonMorviIcon* _getNewsButton() const { return m_newsButton.get(); }
    achievements::ButtonMorviAchievemets* _getAchievementsButton() const { return m_achievementsButton.get(); }

    platform::Signal<> SIGNAL_SHOP_SKIN;
    platform::Signal<> SIGNAL_OPEN_NEWS;
    platform::Signal<> SIGNAL_OPEN_ACHIEVEMETNS;

    std::int32_t m_totalTime = 100;
    std::int32_t m_currentTime = 0;

private:
    void o_fitExtraLabel();

    gstage::GSpriteElementary* m_title;
    gstage::GSpriteElementary* m_playSign = nullptr;
    std::unique_ptr<gui::ButtonMorvi> m_extraButton;
    // The studio's small animated logo, running while the screen is current.
    graphics::OstrelSmallLogo m_logo;
    std::unique_ptr<gui::ButtonMorvi> m_skinButton;
    gstage::GSpriteElementary* m_skinFlare = nullptr;
    gstage::GSpriteElementary* m_badgeHolder = nullptr;
    fonts::MTextField* m_badge = nullptr;
    std::unique_ptr<achievements::ButtonMorviAchievemets> m_achievementsButton;
    std::unique_ptr<gui::ButtonMorviIcon> m_newsButton;
    gui::HightlightComponent m_newsHighlight;
    double m_skinPhase = 0;
    platform::ConnectionList m_relays;
};

}  // namespace morvi::mainMenu
