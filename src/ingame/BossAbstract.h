#pragma once
// The base of every boss as the player sees it: the character beside the
// grid, the flights and bolts of its rules (which hold the engine and change
// the grid, the same rules the tools play), the win of its level and, on the
// first defeat of a third boss level, a shower of coin bubbles.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/IBossAbstract.h"
#include "engine/boss/BossRules.h"
#include "engine/core/GameEngine.h"
#include "gstage/TimeOutManager.h"
#include "platform/signals/Signal.h"

namespace morvi::platform {
class Runtime;
}
namespace morvi::engine {
class GameCoreMediator;
class GameLogicClassic;
}  // namespace morvi::engine
namespace morvi::gstage {
class GSpriteGstage;
class IGstageII;
class Plane;
}  // namespace morvi::gstage
namespace morvi::gui {
class GUIManager;
}
namespace morvi::graphics {
class BubbleCollectAnimation;
class BubbleRewardButton;
class NewFishShot;
}  // namespace morvi::graphics
namespace morvi::playerProfile {
class PlayerProfile;
}

namespace morvi::ingame {

class BossChar;

class BossAbstract : public engine::IBossAbstract {
public:
    static constexpr std::int32_t FIRST_TIME = 1;
    static constexpr std::int32_t STAY_ON_PLACE = 2;
    static constexpr std::int32_t LAST_TIME = 3;

    BossAbstract(std::int32_t typeBoss, std::string bossId, std::vector<std::int32_t> coinsRewards,
                 std::unique_ptr<engine::BossRules> rules);
    ~BossAbstract() override;
    BossAbstract(const BossAbstract&) = delete;
    BossAbstract& operator=(const BossAbstract&) = delete;

    // The runtime gives the boss its random draws and the collect effects their timer.
    void _init(engine::GameCoreMediator& gameCore, gstage::IGstageII* gStage, engine::GameLogicClassic& gameLogic,
               gui::GUIManager* guiManager, playerProfile::PlayerProfile* playerProfile, platform::Runtime& runtime);
    void _setFactories(graphics::AnimationFactory* animationFactory, engine::PrototypesFactory& prototypesFactory) override;
    void _update() override;
    void _dispose() override;

    std::int32_t _getLifesInLevel() const override { return m_rules->_getLifesInLevel(); }
    std::int32_t _getAch1() const override { return m_rules->_getAch1(); }
    std::int32_t _getAch2() const override { return m_rules->_getAch2(); }
    std::int32_t _getAch3() const override { return m_rules->_getAch3(); }
    std::int32_t _getAch4() const override { return m_rules->_getAch4(); }
    const std::string& _getBossId() const { return m_bossId; }
    engine::BossRules& _getRules() { return *m_rules; }
    const engine::BossRules& _getRules() const { return *m_rules; }

    // For tests and the soak.
    std::int32_t _getBossMoves() const { return m_rules->_getBossMoves(); }
    std::int32_t _getTotalRewards() const { return m_totalRewards; }
    bool _isRewardDue() const { return m_specialReward; }
    BossChar* _getChar() { return m_char.get(); }
    std::vector<graphics::BubbleRewardButton*> _getRewardBubbles() const;
    void _clickOnReward(graphics::BubbleRewardButton* bubble);

protected:
    virtual void _startGame();

    std::int32_t m_typeBoss;
    std::string m_bossId;
    std::vector<std::int32_t> m_coinsRewards;
    bool m_specialReward = false;
    bool m_disposed = false;
    std::int32_t m_totalRewards = 0;
    gstage::TimeOutManager m_timeOut{10, 2};

private:
    double o_random() const;
    std::int32_t o_flightFrames(engine::GameEngine::GridPoint cell) const;
    // The pictures of the rules' actions.
    void o_showFlight(engine::GameEngine::GridPoint cell, std::int32_t lifes, std::int32_t frames);
    void o_showCharge(engine::GameEngine::GridPoint cell);
    void o_sparks(engine::GameEngine::GridPoint cell, std::int32_t step);
    void _levelCompleted(bool won, const std::string& grade);
    void _bossEndingKillAnimation();
    void _levelFinish();
    void _rewardFinished(graphics::BubbleCollectAnimation* effect);
    void o_reportWin();

    engine::GameCoreMediator* m_gameCore = nullptr;
    gstage::IGstageII* m_gStage = nullptr;
    engine::GameLogicClassic* m_gameLogic = nullptr;
    gui::GUIManager* m_guiManager = nullptr;
    playerProfile::PlayerProfile* m_playerProfile = nullptr;
    platform::Runtime* m_runtime = nullptr;
    std::unique_ptr<engine::BossRules> m_rules;
    std::unique_ptr<BossChar> m_char;
    bool m_charOnStage = false;
    gstage::Plane* m_planRight_1 = nullptr;
    std::unique_ptr<gstage::GSpriteGstage> m_planContainer;
    // Fish flights are the boss's own, so leaving can take them off the stage.
    std::vector<std::unique_ptr<graphics::NewFishShot>> m_flights;
    // Flights taken off while the stage may still walk them; freed once it has let them go.
    static void o_sweepLeftFlights();
    // A reward bubble and its frame-driven swell from the character's last position.
    struct Bubble {
        std::shared_ptr<graphics::BubbleRewardButton> button;
        double fromX = 0, fromY = 0, toX = 0, toY = 0;
        std::int32_t duration = 1, frame = 0;
    };
    std::vector<Bubble> m_bubbles;
    // A collect effect under way; paid once its flare has reached the coin button.
    struct Collect {
        std::shared_ptr<graphics::BubbleCollectAnimation> effect;
        std::int32_t coins = 0;
        bool paid = false;
    };
    std::vector<Collect> m_collects;
    std::vector<std::shared_ptr<graphics::BubbleCollectAnimation>> m_finishedCollects;
    std::vector<std::shared_ptr<graphics::BubbleRewardButton>> m_finishedBubbles;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_winReported = false;
    platform::Connection m_levelSlot;
};

}  // namespace morvi::ingame
