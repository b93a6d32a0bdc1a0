#pragma once
// The solution hints: reads the level's steps (its bestWay), counts the
// steps the player has revealed, shows their markers, closes the spotlight
// on each newly revealed cell and follows the player's taps along the way.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "engine/IMediatorShowSolution.h"
#include "engine/core/GameEngine.h"
#include "gstage/IGstageII.h"
#include "gstage/TimeOutManager.h"
#include "gui/TutorialViewPortManager.h"
#include "ingame/SolutionMediator.h"
#include "platform/signals/Signal.h"
#include "playerProfile/PlayerProfile.h"

namespace morvi::ingame {

class InGameGUI;

class MediatorShowSolution : public engine::IMediatorShowSolution {
public:
    static constexpr std::int32_t FADE_DELAY = 25;

    // Steps as (column, row, step text), in the order of play.
    struct Step {
        std::int32_t x;
        std::int32_t y;
        std::string text;
    };
    static std::vector<Step> _parseBestWay(const std::string& bestWay);

    using ProfileSource = std::function<playerProfile::PlayerProfile*()>;

    // The HUD and the spotlight may be none (the hints then only count).
    // The profile, asked for when needed, keeps the revealed counts; without
    // one they live for the run.
    MediatorShowSolution(engine::GameEngine& engine, InGameGUI* hud, gui::TutorialViewPortManager* spotlight,
                         gstage::IGstageII& stage, ProfileSource profile);
    MediatorShowSolution(const MediatorShowSolution&) = delete;
    MediatorShowSolution& operator=(const MediatorShowSolution&) = delete;

    void _setLevel(const pugi::xml_node& level, const std::string& levelId) override;
    void _showSolution() override;
    bool _isSolutionCompleted() const override;
    void _update() override;
    // Hides the markers and ends a reveal's spotlight still up.
    void _hideSolution();

    const std::vector<Step>& _getSteps() const { return m_steps; }
    std::int32_t _getRevealed() const;
    SolutionMediator& _getMarkers() { return m_markers; }

    platform::Signal<bool> SIGNAL_SOLUTION_COMPLETED;

private:
    void o_addMarker(std::int32_t step);
    void o_spotlightOn(const Step& step);
    void o_endSpotlight();
    void o_onTap(const engine::SettingsPtr& record);
    void o_setRevealed(std::int32_t count);

    engine::GameEngine& m_engine;
    InGameGUI* m_hud;
    gui::TutorialViewPortManager* m_spotlight;
    ProfileSource m_profile;
    SolutionMediator m_markers;
    gstage::TimeOutManager m_timeOut{5, 1};
    std::string m_levelId;
    std::vector<Step> m_steps;
    std::map<std::string, std::int32_t> m_markersPerCell;
    std::map<std::string, std::int32_t> m_revealedWithoutProfile;
    std::int32_t m_tapsInLevel = 0;
    bool m_spotlightUp = false;
    platform::Connection m_alphaSlot;
    platform::Connection m_tapSlot;
};

}  // namespace morvi::ingame
