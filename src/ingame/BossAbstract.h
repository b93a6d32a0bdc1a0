#pragma once
// The base of every boss: it stands beside the grid, holds the rule engine
// busy while its own actions land, flies new fish onto the grid or raises
// fish lives with a bolt, plays the win of its level and, on the first
// defeat of a third boss level, pays a shower of coin bubbles.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/IBossAbstract.h"
#include "engine/core/GameEngine.h"
#include "gstage/TimeOutManager.h"
#include "platform/signals/Signal.h"

namespace morvi::platform {
class Runtime;
}
namespace morvi::engine {
class BossTransformMediator;
class GameCoreMediator;
class GameLogicClassic;
}  // namespace morvi::engine
namespace morvi::gstage {
class GSpriteGstage;
class GStageII;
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

    BossAbstract(std::int32_t typeBoss, std::string bossId, std::vector<std::int32_t> coinsRewards);
    ~BossAbstract() override;
    BossAbstract(const BossAbstract&) = delete;
    BossAbstract& operator=(const BossAbstract&) = delete;

    // The runtime gives the boss its random draws and the collect effects their timer.
    void _init(engine::GameCoreMediator& gameCore, gstage::GStageII* gStage, engine::GameLogicClassic& gameLogic,
               gui::GUIManager* guiManager, playerProfile::PlayerProfile* playerProfile, platform::Runtime& runtime);
    void _setFactories(graphics::AnimationFactory* animationFactory, engine::PrototypesFactory& prototypesFactory) override;
    void _update() override;
    void _dispose() override;

    std::int32_t _getLifesInLevel() const override { return 21; }
    std::int32_t _getAch1() const override { return 5; }
    std::int32_t _getAch2() const override { return 10; }
    std::int32_t _getAch3() const override { return 16; }
    std::int32_t _getAch4() const override { return 18; }
    const std::string& _getBossId() const { return m_bossId; }

    // For tests and the soak.
    std::int32_t _getBossMoves() const { return m_bossMoves; }
    std::int32_t _getTotalRewards() const { return m_totalRewards; }
    bool _isRewardDue() const { return m_specialReward; }
    BossChar* _getChar() { return m_char.get(); }
    std::vector<graphics::BubbleRewardButton*> _getRewardBubbles() const;
    void _clickOnReward(graphics::BubbleRewardButton* bubble);

protected:
    using CostTable = std::vector<engine::GameEngine::CostByLifes>;
    using NeighborTable = std::vector<engine::GameEngine::CostByNeighbors>;

    // The turn of the roster class; `calculating` is the engine's busy flag.
    virtual void _changeCalcStatus(bool calculating) = 0;
    virtual void _startGame();
    // The trigger shared by every turn rule: a move has ended, a cross fish or
    // diagonal bomb is left, the boss has no hold and the attempt has no result yet.
    bool o_isQualifyingMoveEnd(bool calculating) const;

    void _bossCalcuation(bool calculating);
    bool _createFishInEmptyGrid(std::int32_t newFishLifes, const std::vector<std::int32_t>& costValues,
                                std::int32_t costDimensions, bool randomPositionFromSelection,
                                const CostTable* overrideCostByFishLifes = nullptr,
                                const NeighborTable* overrideCostByNeighborsCount = nullptr);
    bool _changeFishLife(std::int32_t life, bool releative, bool inCircle, std::int32_t maxTransforms,
                         const std::vector<std::int32_t>& costValues, std::int32_t costDimensions,
                         bool randomPositionFromSelection, const CostTable* overrideCostByFishLifes = nullptr,
                         const NeighborTable* overrideCostByNeighborsCount = nullptr);

    std::int32_t m_typeBoss;
    std::string m_bossId;
    std::vector<std::int32_t> m_coinsRewards;
    std::int32_t m_bossMoves = 0;
    bool m_specialReward = false;
    bool m_disposed = false;
    bool m_resultReported = false;
    std::int32_t m_totalRewards = 0;
    gstage::TimeOutManager m_timeOut{10, 2};
    engine::GameEngine* m_gameEngine = nullptr;
    std::vector<std::int32_t> PRIORITY_BAD_POSITIONS;
    std::vector<std::int32_t> PRIORITY_BEST_POSITIONS;

private:
    double o_random() const;
    std::vector<engine::GameEngine::GridPoint> o_select(const std::vector<std::int32_t>& costValues,
                                                        std::int32_t costDimensions, bool empty,
                                                        const CostTable* lifes, const NeighborTable* neighbours);
    bool o_hasFish(engine::GameEngine::GridPoint cell) const;
    void o_land(engine::GameEngine::GridPoint cell, std::int32_t lifes, graphics::NewFishShot* shot);
    void o_charge(engine::GameEngine::GridPoint cell, std::int32_t life, bool releative, bool inCircle,
                  std::int32_t maxTransforms, std::int32_t step);
    void _transformCompleted();
    void _levelCompleted(bool won, const std::string& grade);
    void _bossEndingKillAnimation();
    void _levelFinish();
    void _rewardFinished(graphics::BubbleCollectAnimation* effect);
    void o_reportWin();

    engine::GameCoreMediator* m_gameCore = nullptr;
    gstage::GStageII* m_gStage = nullptr;
    engine::GameLogicClassic* m_gameLogic = nullptr;
    gui::GUIManager* m_guiManager = nullptr;
    playerProfile::PlayerProfile* m_playerProfile = nullptr;
    platform::Runtime* m_runtime = nullptr;
    engine::BossTransformMediator* m_transform = nullptr;
    std::unique_ptr<BossChar> m_char;
    bool m_charOnStage = false;
    gstage::Plane* m_planRight_1 = nullptr;
    std::unique_ptr<gstage::GSpriteGstage> m_planContainer;
    std::set<std::pair<std::int32_t, std::int32_t>> m_reserved;  // target cells of fish in flight
    std::vector<graphics::NewFishShot*> m_flights;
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
    std::int32_t m_pendingChanges = 0;  // life changes started on manager 17 and not completed
    bool m_winReported = false;
    platform::SlotId m_calcSlot = 0;
    platform::SlotId m_transformSlot = 0;
    platform::SlotId m_levelSlot = 0;
    platform::SlotId m_resultSlot = 0;
};

}  // namespace morvi::ingame
