#include "ingame/BossAbstract.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "config/BitmapkontextNames.h"
#include "engine/GameCoreMediator.h"
#include "engine/core/managers/BossTransformMediator.h"
#include "engine/core/vo/FishCrossVO.h"
#include "engine/gameLogic/GameLogicClassic.h"
#include "foundation/Constants.h"
#include "graphics/animations/AnimationKeeper.h"
#include "graphics/animations/AnimationPicture.h"
#include "graphics/animations/EletricParticle.h"
#include "graphics/animations/NewFishShot.h"
#include "graphics/animations/TweenLight.h"
#include "graphics/animations/TweenLightStartBoom.h"
#include "graphics/bubbleReward/BubbleCollectAnimation.h"
#include "graphics/bubbleReward/BubbleRewardButton.h"
#include "graphics/ingame/AnimationExplosion.h"
#include "graphics/ingame/SmokeCircleBoom.h"
#include "gstage/IGstageII.h"
#include "gstage/GTexture.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gstage/Plane.h"
#include "gui/GUIManager.h"
#include "gui/StaticManager.h"
#include "ingame/BossChar.h"
#include "platform/runtime/Runtime.h"
#include "playerProfile/GoldLogic.h"
#include "playerProfile/PlayerProfile.h"

namespace morvi::ingame {

using engine::GameEngine;
using foundation::Constants;
using gstage::LayerDepthConfiguration;

namespace {
double zoom() { return Constants::_CAMERA_ZOOM > 0 ? Constants::_CAMERA_ZOOM : 1; }

std::vector<std::unique_ptr<graphics::NewFishShot>>& leftFlights() {
    static std::vector<std::unique_ptr<graphics::NewFishShot>> left;
    return left;
}
}  // namespace

BossAbstract::BossAbstract(std::int32_t typeBoss, std::string bossId, std::vector<std::int32_t> coinsRewards)
    : m_typeBoss(typeBoss), m_bossId(std::move(bossId)), m_coinsRewards(std::move(coinsRewards)) {
    for (std::int32_t cost = 0; cost < 40; ++cost) {
        PRIORITY_BAD_POSITIONS.push_back(39 - cost);
        PRIORITY_BEST_POSITIONS.push_back(cost);
    }
}

BossAbstract::~BossAbstract() { _dispose(); }

void BossAbstract::_init(engine::GameCoreMediator& gameCore, gstage::IGstageII* gStage,
                         engine::GameLogicClassic& gameLogic, gui::GUIManager* guiManager,
                         playerProfile::PlayerProfile* playerProfile, platform::Runtime& runtime) {
    m_gameCore = &gameCore;
    m_gStage = gStage;
    m_gameLogic = &gameLogic;
    m_guiManager = guiManager;
    m_playerProfile = playerProfile;
    m_runtime = &runtime;
    m_specialReward = playerProfile && !playerProfile->_getBossRewarded(m_bossId);

    const double w = Constants::_STAGE_WIDTH * zoom();
    const double h = Constants::_STAGE_HEIGHT * zoom();
    const auto startX = static_cast<std::int32_t>(w / 2);
    const auto startY = static_cast<std::int32_t>(h / 2);
    const auto goalX = static_cast<std::int32_t>(w);
    const auto goalY = static_cast<std::int32_t>(h);

    m_gameEngine = &gameCore._getGameEngine();
    m_calcSlot = m_gameEngine->SIGNAL_CHANGE_CALCULATING_STATUS.add([this](bool c) { _changeCalcStatus(c); });
    m_transform = dynamic_cast<engine::BossTransformMediator*>(m_gameEngine->_getManagerSuperWeapon(17));
    if (m_transform) m_transformSlot = m_transform->SIGNAL_TRANSFORM_COMPLETED.add([this] { _transformCompleted(); });

    m_char = std::make_unique<BossChar>(m_bossId, startX, startY, goalX, goalY);
    m_char->SIGNAL_ANIMATION_COMPLETED.add([this] { _startGame(); });
    m_char->SIGNAL_BOSS_END.add([this] { _bossEndingKillAnimation(); });
    if (m_typeBoss == FIRST_TIME)
        m_char->_start();
    else
        m_char->_stayOnPlace();

    m_levelSlot = m_gameLogic->SIGNAL_LEVEL_INFO_FROM_BOOS.add(
        [this](bool won, const std::string& grade) { _levelCompleted(won, grade); });
    // A result ends the attempt: later landings take no turn and no second result follows.
    m_resultSlot = m_gameLogic->SIGNAL_LEVEL_COMPLETED.add([this](bool, const std::string&) {
        m_resultReported = true;
        if (m_gameLogic) m_gameLogic->_pauseChecking(true);
    });

    if (m_gStage) {
        m_planRight_1 = gui::StaticManager::_getPlane(
            graphics::AnimationPicture::_texture(config::BitmapkontextNames::planeBoss));
        m_planRight_1->_speed = 0.1;
        m_planRight_1->_strong = 15;
        const auto& texture = m_planRight_1->_getGTexture();
        const double pw = texture ? gstage::GTexture::_originalWidth(*texture) : 0;
        const double ph = texture ? gstage::GTexture::_originalHeight(*texture) : 0;
        m_planRight_1->x(w - pw + 70);
        m_planRight_1->y(h - ph);
        m_planContainer = std::make_unique<gstage::GSpriteGstage>();
        m_planContainer->_layerIndex(LayerDepthConfiguration::CUSTOM_GRAPHICS);
        m_planContainer->addChild(*m_planRight_1);
        m_gStage->_addGraphics(*m_planContainer);
        // In front of the seaweed it stands by.
        m_gStage->_addGraphics(m_char->_getGraphics());
        m_charOnStage = true;
    }
}

void BossAbstract::_setFactories(graphics::AnimationFactory*, engine::PrototypesFactory&) {
    // The boss's pictures come from the shared atlases; nothing depends on the skin.
}

void BossAbstract::_startGame() {
    if (m_disposed) return;
    SIGNAL_START_GAME.dispatch();
}

double BossAbstract::o_random() const { return m_runtime ? m_runtime->random() : 0.5; }

void BossAbstract::_update() {
    if (m_disposed) return;
    if (m_char) m_char->_update();
    if (m_disposed) return;
    m_timeOut._update();
    std::erase_if(m_flights, [](const auto& f) { return f->removed() && f->linkedIn() == nullptr; });
    o_sweepLeftFlights();
    m_finishedCollects.clear();
    m_finishedBubbles.clear();
    for (Bubble& b : m_bubbles) {
        if (b.frame >= b.duration) continue;
        ++b.frame;
        const double t = std::sin(std::min(1.0, double(b.frame) / b.duration) * 1.5707963267948966);
        const double s = 0.1 + 0.9 * t;
        b.button->_setScale(s, s);
        b.button->x(b.fromX + (b.toX - b.fromX) * t);
        b.button->y(b.fromY + (b.toY - b.fromY) * t);
    }
}

bool BossAbstract::o_isQualifyingMoveEnd(bool calculating) const {
    return !calculating && !m_disposed && !m_resultReported && m_bossMoves == 0 && m_gameEngine &&
           m_gameEngine->_isEntityInEngineVector({0, 6});
}

void BossAbstract::_bossCalcuation(bool calculating) {
    if (!m_gameEngine) return;
    if (calculating) {
        ++m_bossMoves;
        m_gameEngine->_changeCalculatingStatus(true);
    } else if (m_bossMoves > 0) {
        m_gameEngine->_changeCalculatingStatus(false);
        --m_bossMoves;
    }
}

std::vector<GameEngine::GridPoint> BossAbstract::o_select(const std::vector<std::int32_t>& costValues,
                                                          std::int32_t costDimensions, bool empty,
                                                          const CostTable* lifes, const NeighborTable* neighbours) {
    const GameEngine::CostGrid& grid = m_gameEngine->_getOnlyLifesColisionGrid({0}, false, lifes, neighbours);
    std::vector<GameEngine::GridPoint> cells =
        m_gameEngine->_getCollisionPositionByCollisionGrid(grid, &costValues, empty, costDimensions);
    if (empty)
        std::erase_if(cells, [this](const GameEngine::GridPoint& p) { return m_reserved.contains({p.x, p.y}); });
    return cells;
}

bool BossAbstract::o_hasFish(GameEngine::GridPoint cell) const {
    return !m_gameEngine->_getEntitiesOnGridByType(cell.x, cell.y, 0).empty();
}

bool BossAbstract::_createFishInEmptyGrid(std::int32_t newFishLifes, const std::vector<std::int32_t>& costValues,
                                          std::int32_t costDimensions, bool randomPositionFromSelection,
                                          const CostTable* overrideCostByFishLifes,
                                          const NeighborTable* overrideCostByNeighborsCount) {
    if (m_disposed || !m_gameEngine) return false;
    std::vector<GameEngine::GridPoint> cells =
        o_select(costValues, costDimensions, true, overrideCostByFishLifes, overrideCostByNeighborsCount);
    if (cells.empty()) return false;
    _bossCalcuation(true);
    std::size_t pick = 0;
    if (randomPositionFromSelection)
        pick = std::min(cells.size() - 1, static_cast<std::size_t>(o_random() * static_cast<double>(cells.size())));
    const GameEngine::GridPoint cell = cells[pick];
    m_reserved.insert({cell.x, cell.y});

    const double sx = m_char ? m_char->_positionX : 0;
    const double sy = m_char ? m_char->_positionY : 0;
    const double ex = Constants::_getPixelX(cell.x);
    const double ey = Constants::_getPixelY(cell.y);
    const auto time = std::clamp(static_cast<std::int32_t>(std::hypot(ex - sx, ey - sy) / 7), 20, 35);
    if (!m_gStage) {
        // Without a stage the fish lands after the same flight time.
        m_timeOut._addTimeOut(time - 1, [this, cell, newFishLifes] { o_land(cell, newFishLifes, nullptr); });
        return true;
    }
    auto shot = std::make_unique<graphics::NewFishShot>(newFishLifes);
    graphics::NewFishShot* raw = shot.get();
    shot->_setPosition(sx, sy);
    shot->_setEndPosition(ex, ey);
    shot->_setTime(time);
    shot->_completed = [this, cell, newFishLifes, raw] { o_land(cell, newFishLifes, raw); };
    m_flights.push_back(std::move(shot));
    m_gStage->_addAmimation(raw);
    return true;
}

void BossAbstract::o_land(GameEngine::GridPoint cell, std::int32_t lifes, graphics::NewFishShot* shot) {
    if (m_disposed) return;
    // The shot fades out by itself; _update frees it once the stage has let it go.
    (void)shot;
    m_reserved.erase({cell.x, cell.y});
    if (o_hasFish(cell)) {
        // Taken meanwhile: another empty cell, or none.
        const std::optional<GameEngine::GridPoint> other = m_gameEngine->_getRandomEmptyPosition();
        if (other && !m_reserved.contains({other->x, other->y}) && !o_hasFish(*other))
            cell = *other;
        else
            cell = {-1, -1};
    }
    if (cell.x >= 0) {
        auto fish = std::make_shared<engine::FishCrossVO>(lifes, cell.x, cell.y);
        fish->_animationStartType = 1;
        m_gameEngine->_createEntity(fish);
    }
    _bossCalcuation(false);
}

bool BossAbstract::_changeFishLife(std::int32_t life, bool releative, bool inCircle, std::int32_t maxTransforms,
                                   const std::vector<std::int32_t>& costValues, std::int32_t costDimensions,
                                   bool randomPositionFromSelection, const CostTable* overrideCostByFishLifes,
                                   const NeighborTable* overrideCostByNeighborsCount) {
    if (m_disposed || !m_gameEngine) return false;
    std::vector<GameEngine::GridPoint> cells =
        o_select(costValues, costDimensions, false, overrideCostByFishLifes, overrideCostByNeighborsCount);
    if (cells.empty()) return false;
    _bossCalcuation(true);
    std::size_t pick = 0;
    if (randomPositionFromSelection)
        pick = std::min(cells.size() - 1, static_cast<std::size_t>(o_random() * static_cast<double>(cells.size())));
    const GameEngine::GridPoint cell = cells[pick];
    const double cx = m_char ? m_char->_positionX : 0;
    const double cy = m_char ? m_char->_positionY : 0;
    const auto layer = LayerDepthConfiguration::CUSTOM_GRAPHICS;
    if (m_gStage) {
        auto boom = std::make_unique<graphics::TweenLightStartBoom>(layer);
        boom->_setPosition(cx, cy);
        graphics::AnimationKeeper::_play(*m_gStage, std::move(boom));
        auto sparks = std::make_unique<graphics::EletricParticle>(18, 20, layer);
        sparks->_setPosition(cx, cy);
        graphics::AnimationKeeper::_play(*m_gStage, std::move(sparks));
    }
    for (std::int32_t step = 0; step <= 20; step += 5)
        m_timeOut._addTimeOut(step, [=, this] { o_charge(cell, life, releative, inCircle, maxTransforms, step); });
    return true;
}

void BossAbstract::o_charge(GameEngine::GridPoint cell, std::int32_t life, bool releative, bool inCircle,
                            std::int32_t maxTransforms, std::int32_t step) {
    if (m_disposed) return;
    const double cx = m_char ? m_char->_positionX : 0;
    const double cy = m_char ? m_char->_positionY : 0;
    const auto layer = LayerDepthConfiguration::CUSTOM_GRAPHICS;
    if (m_gStage) {
        auto sparks = std::make_unique<graphics::EletricParticle>(5, 40, layer);
        sparks->_setPosition(cx, cy);
        graphics::AnimationKeeper::_play(*m_gStage, std::move(sparks));
    }
    if (step < 20) return;
    if (m_gStage) {
        auto bolt = std::make_unique<graphics::TweenLight>(layer);
        bolt->_setGoalPosition(Constants::_getPixelX(cell.x), Constants::_getPixelY(cell.y));
        bolt->_setPosition(cx, cy);
        graphics::AnimationKeeper::_play(*m_gStage, std::move(bolt));
    }
    // The fish may have left its cell while the bolt charged: the hold ends at once.
    if (!m_transform || !o_hasFish(cell)) {
        _bossCalcuation(false);
        return;
    }
    ++m_pendingChanges;
    m_transform->_createChangeLifes(cell.x, cell.y, maxTransforms, life, releative, inCircle);
}

void BossAbstract::_transformCompleted() {
    if (m_disposed || m_pendingChanges <= 0) return;
    --m_pendingChanges;
    _bossCalcuation(false);
}

void BossAbstract::_levelCompleted(bool, const std::string&) {
    if (m_disposed) return;
    if (m_typeBoss != LAST_TIME) {
        o_reportWin();
        return;
    }
    if (m_char) m_char->_endAnimation();
}

void BossAbstract::o_reportWin() {
    if (m_winReported || !m_gameLogic) return;
    m_winReported = true;
    m_gameLogic->_bossSayLevelCompleted();
}

void BossAbstract::_bossEndingKillAnimation() {
    if (m_disposed) return;
    const double x = m_char ? m_char->_positionX : 0;
    const double y = m_char ? m_char->_positionY : 0;
    if (!m_gStage) {
        _levelFinish();
        return;
    }
    auto smoke = std::make_unique<graphics::SmokeCircleBoom>(LayerDepthConfiguration::GRAPHICS_EFFECTS, 1, 5, 1, 80, 1,
                                                             1, 1, 1, 60, 2);
    smoke->_setPosition(x, y);
    graphics::AnimationKeeper::_play(*m_gStage, std::move(smoke));
    const std::pair<double, double> offsets[] = {{20, 20}, {-20, 0}, {0, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        auto explosion = std::make_unique<graphics::AnimationExplosion>();
        explosion->_setPosition(x + offsets[i].first, y + offsets[i].second);
        if (i == 2) {
            // The boss may be gone when the flash ends; the callback asks a token that dies with it.
            std::weak_ptr<bool> alive = m_alive;
            explosion->_callbacCompleted = [this, alive] {
                if (!alive.expired()) _levelFinish();
            };
            if (m_specialReward) explosion->_timeCallBack = 1;
        }
        graphics::AnimationKeeper::_play(*m_gStage, std::move(explosion));
    }
    if (m_charOnStage) {
        m_gStage->_removeGraphics(m_char->_getGraphics());
        m_charOnStage = false;
    }
}

void BossAbstract::_levelFinish() {
    if (m_disposed) return;
    if (!m_specialReward) {
        o_reportWin();
        return;
    }
    if (m_playerProfile) m_playerProfile->_setBossRewarded(m_bossId, true);
    const double x = m_char ? m_char->_positionX : 0;
    const double y = m_char ? m_char->_positionY : 0;
    for (const std::int32_t coins : m_coinsRewards) {
        auto button = std::make_shared<graphics::BubbleRewardButton>(false);
        button->_setValue(coins);
        button->_setScale(0.1, 0.1);
        button->x(x);
        button->y(y);
        button->_layerIndex(LayerDepthConfiguration::BUTTON_AREA);
        graphics::BubbleRewardButton* raw = button.get();
        button->SIGNAL_CLICK.add([this, raw](const gstage::UserData&) { _clickOnReward(raw); });
        Bubble b;
        b.button = button;
        b.fromX = x;
        b.fromY = y;
        b.toX = std::trunc(x + (o_random() * 400 - 200));
        b.toY = std::trunc(y + (o_random() * 400 - 200));
        b.duration = static_cast<std::int32_t>(30 + o_random() * 30);
        if (m_gStage) m_gStage->_addGraphics(*button);
        m_bubbles.push_back(std::move(b));
        ++m_totalRewards;
    }
    if (m_totalRewards == 0) o_reportWin();
}

std::vector<graphics::BubbleRewardButton*> BossAbstract::_getRewardBubbles() const {
    std::vector<graphics::BubbleRewardButton*> out;
    for (const Bubble& b : m_bubbles) out.push_back(b.button.get());
    return out;
}

void BossAbstract::_clickOnReward(graphics::BubbleRewardButton* bubble) {
    auto it = std::find_if(m_bubbles.begin(), m_bubbles.end(), [bubble](const Bubble& b) { return b.button.get() == bubble; });
    if (it == m_bubbles.end()) return;
    std::shared_ptr<graphics::BubbleRewardButton> button = it->button;
    m_bubbles.erase(it);
    const std::int32_t coins = button->_getValue();
    const auto bx = static_cast<std::int32_t>(button->x());
    const auto by = static_cast<std::int32_t>(button->y());
    if (m_gStage) m_gStage->_removeGraphics(*button);
    button->_dispose();
    // Released later: the bubble is still dispatching its tap.
    m_finishedBubbles.push_back(button);
    if (!m_runtime) return;
    auto collect = std::make_shared<graphics::BubbleCollectAnimation>(*m_runtime, 20);
    graphics::BubbleCollectAnimation* raw = collect.get();
    if (m_guiManager) m_guiManager->_getLayer()._addChild(raw);
    collect->SINGLA_FINISH_ANIMATION.add([this, raw](const gstage::UserData&) { _rewardFinished(raw); });
    m_collects.push_back({collect, coins, false});
    collect->_breakBubble(bx, by, coins);
    collect->_getFlare().SIGNAL_GOLD_ANIMATION_FINISH.add([this, raw] {
        for (Collect& c : m_collects)
            if (c.effect.get() == raw) c.paid = true;
    });
}

void BossAbstract::_rewardFinished(graphics::BubbleCollectAnimation* effect) {
    auto it = std::find_if(m_collects.begin(), m_collects.end(),
                           [effect](const Collect& c) { return c.effect.get() == effect; });
    if (it == m_collects.end()) return;
    if (m_guiManager) m_guiManager->_getLayer()._removeChild(effect);
    // Released later: the effect is still dispatching.
    m_finishedCollects.push_back(std::move(it->effect));
    m_collects.erase(it);
    if (m_totalRewards > 0) --m_totalRewards;
    if (m_totalRewards == 0 && !m_disposed) o_reportWin();
}

void BossAbstract::o_sweepLeftFlights() {
    std::erase_if(leftFlights(), [](const auto& f) { return f->linkedIn() == nullptr; });
}

void BossAbstract::_dispose() {
    if (m_disposed) return;
    while (m_bossMoves > 0) _bossCalcuation(false);
    m_bossMoves = 0;
    m_disposed = true;
    m_alive.reset();
    if (m_planContainer) {
        if (m_gStage) m_gStage->_removeGraphics(*m_planContainer);
        if (m_planRight_1) m_planContainer->removeChild(*m_planRight_1);
        m_planContainer.reset();
    }
    if (m_planRight_1) {
        gui::StaticManager::_setPlane(m_planRight_1);
        m_planRight_1 = nullptr;
    }
    if (m_gameEngine) m_gameEngine->SIGNAL_CHANGE_CALCULATING_STATUS.remove(m_calcSlot);
    if (m_gameLogic) {
        m_gameLogic->SIGNAL_LEVEL_INFO_FROM_BOOS.remove(m_levelSlot);
        m_gameLogic->SIGNAL_LEVEL_COMPLETED.remove(m_resultSlot);
    }
    SIGNAL_START_GAME.removeAll();
    if (m_char) {
        if (m_charOnStage && m_gStage) m_gStage->_removeGraphics(m_char->_getGraphics());
        m_charOnStage = false;
        m_char->_dispose();
    }
    // Fish still flying leave the stage with the boss.
    for (auto& shot : m_flights) {
        shot->_completed = nullptr;
        if (!shot->removed()) shot->_remove();
        leftFlights().push_back(std::move(shot));
    }
    m_flights.clear();
    o_sweepLeftFlights();
    m_reserved.clear();
    // Bubbles not collected yet are paid now and the win is reported, so leaving never loses them.
    std::int32_t unpaid = 0;
    for (Bubble& b : m_bubbles) {
        unpaid += b.button->_getValue();
        if (m_gStage) m_gStage->_removeGraphics(*b.button);
        b.button->_dispose();
    }
    const bool pending = !m_bubbles.empty() || m_totalRewards > 0;
    m_bubbles.clear();
    for (Collect& c : m_collects) {
        if (!c.paid) unpaid += c.coins;
        c.effect->SINGLA_FINISH_ANIMATION.removeAll();
        if (m_guiManager) m_guiManager->_getLayer()._removeChild(c.effect.get());
        c.effect->_dispose();
    }
    m_collects.clear();
    if (unpaid > 0) playerProfile::GoldLogic::_addGold(unpaid);
    if (pending) o_reportWin();
    m_totalRewards = 0;
    if (m_transform) m_transform->SIGNAL_TRANSFORM_COMPLETED.remove(m_transformSlot);
    m_timeOut._clear();
    m_gameCore = nullptr;
    m_gStage = nullptr;
    m_gameLogic = nullptr;
    m_gameEngine = nullptr;
    m_transform = nullptr;
}

}  // namespace morvi::ingame
