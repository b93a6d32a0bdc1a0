/*
 * Runs a boss level around its rules: _init connects the rules' signals to pictures and the
 * character's signals to the level flow, and _update drives character, rules and timers in that
 * order. A win is reported straight away except for LAST_TIME, where it waits for the exit flight,
 * the explosion and, if a reward is due, the collecting of the coin bubbles. These paths meet in
 * o_reportWin, which reports once. Without a stage, rules and character still run, only unseen.
 * _dispose may cut in from a signal; it pays coins still open before it lets go of the game logic.
 */
#include "ingame/BossAbstract.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "config/BitmapkontextNames.h"
#include "engine/GameCoreMediator.h"
#include "engine/gameLogic/GameLogicClassic.h"
#include "foundation/Constants.h"
#include "foundation/ScreenMetrics.h"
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
using foundation::ScreenMetrics;
using gstage::LayerDepthConfiguration;

namespace {

// Static, so flights handed over by _dispose outlive their boss. The list is shared by all bosses,
// and the next update or disposal of any of them sweeps it.
std::vector<std::unique_ptr<graphics::NewFishShot>>& leftFlights() {
    static std::vector<std::unique_ptr<graphics::NewFishShot>> left;
    return left;
}
}  // namespace

BossAbstract::BossAbstract(std::int32_t typeBoss, std::string bossId, std::vector<std::int32_t> coinsRewards,
                           std::unique_ptr<engine::BossRules> rules)
    : m_typeBoss(typeBoss),
      m_bossId(std::move(bossId)),
      m_coinsRewards(std::move(coinsRewards)),
      m_rules(std::move(rules)) {}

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
    // Decided once, before the level is played. Without a profile no reward is due, and the last
    // level then ends with the explosion alone.
    m_specialReward = playerProfile && !playerProfile->_getBossRewarded(m_bossId);

    const double w = Constants::_STAGE_WIDTH * ScreenMetrics::_cameraZoom();
    const double h = Constants::_STAGE_HEIGHT * ScreenMetrics::_cameraZoom();
    // The character starts in the middle of the zoomed stage. The goal is the bottom-right corner
    // itself; BossChar moves it inwards to fit the picture.
    const auto startX = static_cast<std::int32_t>(w / 2);
    const auto startY = static_cast<std::int32_t>(h / 2);
    const auto goalX = static_cast<std::int32_t>(w);
    const auto goalY = static_cast<std::int32_t>(h);

    // The rules listen to the engine from here on, after the level play.
    m_rules->_init(
        gameCore._getGameEngine(), &gameLogic,
        [this](std::int32_t count) {
            // Turns a draw into an index: a count of 5 and a draw of 0.5 give 2. The min keeps a
            // draw of 1 on the last index, 4, instead of 5. The count must be at least 1, as 0
            // would give -1.
            return std::min(count - 1, static_cast<std::int32_t>(o_random() * static_cast<double>(count)));
        },
        [this](GameEngine::GridPoint cell) { return o_flightFrames(cell); });
    m_rules->SIGNAL_FISH_FLIGHT.add(
        [this](GameEngine::GridPoint cell, std::int32_t lifes, std::int32_t frames) { o_showFlight(cell, lifes, frames); });
    m_rules->SIGNAL_CHARGE.add([this](GameEngine::GridPoint cell) { o_showCharge(cell); });

    m_char = std::make_unique<BossChar>(m_bossId, startX, startY, goalX, goalY);
    m_char->SIGNAL_ANIMATION_COMPLETED.add([this] { _startGame(); });
    m_char->SIGNAL_BOSS_END.add([this] { _bossEndingKillAnimation(); });
    // Only the first level flies in. The other two types stand at the goal from the start and
    // merely wait out a countdown before SIGNAL_START_GAME.
    if (m_typeBoss == FIRST_TIME)
        m_char->_start();
    else
        m_char->_stayOnPlace();

    // The connection is kept because _dispose must cut it: the callback captures this boss.
    m_levelSlot = m_gameLogic->SIGNAL_LEVEL_INFO_FROM_BOOS.connect(
        [this](bool won, const std::string& grade) { _levelCompleted(won, grade); });

    if (m_gStage) {
        // Borrowed from StaticManager, not owned: _dispose has to take it out of its container and
        // give it back.
        m_planRight_1 = gui::StaticManager::_getPlane(
            graphics::AnimationPicture::_texture(config::BitmapkontextNames::planeBoss));
        m_planRight_1->_speed = 0.1;
        m_planRight_1->_strong = 15;
        const auto& texture = m_planRight_1->_getGTexture();
        const double pw = texture ? gstage::GTexture::_originalWidth(*texture) : 0;
        const double ph = texture ? gstage::GTexture::_originalHeight(*texture) : 0;
        // Lets the picture run 70 units past the right edge of the stage while its bottom edge
        // sits on the stage bottom.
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

// Before _init there is no runtime, and each draw is the middle value 0.5.
double BossAbstract::o_random() const { return m_runtime ? m_runtime->random() : 0.5; }

void BossAbstract::_update() {
    if (m_disposed) return;
    if (m_char) m_char->_update();
    // The character's signals reach outside listeners, which may dispose this boss in the middle
    // of the update. The same check follows the rules' update, since nothing below may run on a
    // disposed boss.
    if (m_disposed) return;
    m_rules->_update();
    if (m_disposed) return;
    m_timeOut._update();
    // A removed flight may still be linked into the stage's list, so it is freed only once both
    // conditions hold.
    std::erase_if(m_flights, [](const auto& f) { return f->removed() && f->linkedIn() == nullptr; });
    o_sweepLeftFlights();
    // Filled by _rewardFinished and _clickOnReward; emptying them here frees the objects outside
    // their own callbacks.
    m_finishedCollects.clear();
    m_finishedBubbles.clear();
    for (Bubble& b : m_bubbles) {
        if (b.frame >= b.duration) continue;
        ++b.frame;
        // A quarter sine wave that starts fast and settles: at frame 20 of 40, t is about 0.71 and
        // the scale about 0.74. The last frame gives t = 1, so the bubble ends exactly on its
        // target at full size.
        const double t = std::sin(std::min(1.0, double(b.frame) / b.duration) * 1.5707963267948966);
        const double s = 0.1 + 0.9 * t;
        b.button->_setScale(s, s);
        b.button->x(b.fromX + (b.toX - b.fromX) * t);
        b.button->y(b.fromY + (b.toY - b.fromY) * t);
    }
}

// Flight time at 7 pixels per frame, cut to whole frames: 350 pixels take 50, and less than 7
// pixels take 0. The rules get this number through the callback set in _init, and o_showFlight
// receives the frames back for the picture.
std::int32_t BossAbstract::o_flightFrames(GameEngine::GridPoint cell) const {
    const double sx = m_char ? m_char->_positionX : 0;
    const double sy = m_char ? m_char->_positionY : 0;
    return static_cast<std::int32_t>(
        std::hypot(Constants::_getPixelX(cell.x) - sx, Constants::_getPixelY(cell.y) - sy) / 7);
}

void BossAbstract::o_showFlight(GameEngine::GridPoint cell, std::int32_t lifes, std::int32_t frames) {
    if (!m_gStage) return;
    // The rules land the fish when the frames have run; the picture arrives with it.
    auto shot = std::make_unique<graphics::NewFishShot>(lifes);
    graphics::NewFishShot* raw = shot.get();
    shot->_setPosition(m_char ? m_char->_positionX : 0, m_char ? m_char->_positionY : 0);
    shot->_setEndPosition(Constants::_getPixelX(cell.x), Constants::_getPixelY(cell.y));
    shot->_setTime(frames);
    // m_flights owns the shot and the stage works with the raw pointer, so the shot must stay here
    // until the stage has unlinked it.
    m_flights.push_back(std::move(shot));
    m_gStage->_addAmimation(raw);
}

void BossAbstract::o_showCharge(GameEngine::GridPoint cell) {
    if (!m_gStage) return;
    const double cx = m_char ? m_char->_positionX : 0;
    const double cy = m_char ? m_char->_positionY : 0;
    const auto layer = LayerDepthConfiguration::CUSTOM_GRAPHICS;
    auto boom = std::make_unique<graphics::TweenLightStartBoom>(layer);
    boom->_setPosition(cx, cy);
    graphics::AnimationKeeper::_play(*m_gStage, std::move(boom));
    auto sparks = std::make_unique<graphics::EletricParticle>(18, 20, layer);
    sparks->_setPosition(cx, cy);
    graphics::AnimationKeeper::_play(*m_gStage, std::move(sparks));
    // The bolt leaves as the rules strike.
    for (std::int32_t step = 0; step <= engine::BossRules::CHARGE_FRAMES; step += 5)
        m_timeOut._addTimeOut(step, [this, cell, step] { o_sparks(cell, step); });
}

// Reads the character's position when the timer fires, not when the charge began, so sparks and
// bolt leave from where it is now. Steps before the last end after the sparks.
void BossAbstract::o_sparks(GameEngine::GridPoint cell, std::int32_t step) {
    if (m_disposed || !m_gStage) return;
    const double cx = m_char ? m_char->_positionX : 0;
    const double cy = m_char ? m_char->_positionY : 0;
    const auto layer = LayerDepthConfiguration::CUSTOM_GRAPHICS;
    auto sparks = std::make_unique<graphics::EletricParticle>(5, 40, layer);
    sparks->_setPosition(cx, cy);
    graphics::AnimationKeeper::_play(*m_gStage, std::move(sparks));
    if (step < engine::BossRules::CHARGE_FRAMES) return;
    auto bolt = std::make_unique<graphics::TweenLight>(layer);
    bolt->_setGoalPosition(Constants::_getPixelX(cell.x), Constants::_getPixelY(cell.y));
    bolt->_setPosition(cx, cy);
    graphics::AnimationKeeper::_play(*m_gStage, std::move(bolt));
}

// For LAST_TIME the win is held back: the exit animation leads to _bossEndingKillAnimation, then
// to _levelFinish, and only from there to o_reportWin.
void BossAbstract::_levelCompleted(bool, const std::string&) {
    if (m_disposed) return;
    if (m_typeBoss != LAST_TIME) {
        o_reportWin();
        return;
    }
    if (m_char) m_char->_endAnimation();
}

// Several paths end here, among them the last collected bubble and _dispose. The flag lets the
// game logic hear of the win once.
void BossAbstract::o_reportWin() {
    if (m_winReported || !m_gameLogic) return;
    m_winReported = true;
    m_gameLogic->_bossSayLevelCompleted();
}

void BossAbstract::_bossEndingKillAnimation() {
    if (m_disposed) return;
    const double x = m_char ? m_char->_positionX : 0;
    const double y = m_char ? m_char->_positionY : 0;
    // With no stage there is no explosion to wait for, so the level finishes directly.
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
        // Only the last of the three explosions, the one centred on the character, carries the
        // level on; a callback on each would shower the coins three times.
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
        // Tells _dispose that the character has already left the stage, so it is not removed a
        // second time.
        m_charOnStage = false;
    }
}

void BossAbstract::_levelFinish() {
    if (m_disposed) return;
    if (!m_specialReward) {
        o_reportWin();
        return;
    }
    // Marked before any bubble is tapped, so leaving during the shower cannot earn the reward
    // again. Coins not yet collected are then paid by _dispose.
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
        // The target lies up to 200 units from the character on each axis: a draw of 0.75 moves it
        // by +100. The swell lasts between 30 and 60 frames, drawn for each bubble.
        b.toX = std::trunc(x + (o_random() * 400 - 200));
        b.toY = std::trunc(y + (o_random() * 400 - 200));
        b.duration = static_cast<std::int32_t>(30 + o_random() * 30);
        if (m_gStage) m_gStage->_addGraphics(*button);
        m_bubbles.push_back(std::move(b));
        ++m_totalRewards;
    }
    // An empty coin list creates no bubble, so no _rewardFinished would ever report the win.
    if (m_totalRewards == 0) o_reportWin();
}

std::vector<graphics::BubbleRewardButton*> BossAbstract::_getRewardBubbles() const {
    std::vector<graphics::BubbleRewardButton*> out;
    for (const Bubble& b : m_bubbles) out.push_back(b.button.get());
    return out;
}

// Swaps a tapped bubble for a collect effect. A bubble no longer in the list is ignored, so a
// second tap cannot pay twice. m_totalRewards stays as it is until the effect has finished.
void BossAbstract::_clickOnReward(graphics::BubbleRewardButton* bubble) {
    auto it = std::find_if(m_bubbles.begin(), m_bubbles.end(), [bubble](const Bubble& b) { return b.button.get() == bubble; });
    if (it == m_bubbles.end()) return;
    // A second owner is needed before the erase, which would otherwise free the button while it is
    // still in use below.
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
    // Entered before the effect starts, because its callbacks find their entry by address in
    // m_collects.
    m_collects.push_back({collect, coins, false});
    collect->_breakBubble(bx, by, coins);
    collect->_getFlare().SIGNAL_GOLD_ANIMATION_FINISH.add([this, raw] {
        // Looked up afresh because the vector may have moved its entries since. The mark stops
        // _dispose from adding the same coins again.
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
    // Counts both untapped bubbles and running effects. With three bubbles, the win is reported
    // when the third effect ends, in whatever order they were tapped.
    if (m_totalRewards > 0) --m_totalRewards;
    if (m_totalRewards == 0 && !m_disposed) o_reportWin();
}

void BossAbstract::o_sweepLeftFlights() {
    std::erase_if(leftFlights(), [](const auto& f) { return f->linkedIn() == nullptr; });
}

void BossAbstract::_dispose() {
    if (m_disposed) return;
    // The holds first, while nothing else has changed.
    if (m_rules) m_rules->_dispose();
    m_disposed = true;
    // Expires the token held by the explosion callback, which may fire after this boss is gone.
    m_alive.reset();
    if (m_planContainer) {
        if (m_gStage) m_gStage->_removeGraphics(*m_planContainer);
        // The borrowed picture leaves the container before the container is destroyed, and only
        // then goes back to StaticManager.
        if (m_planRight_1) m_planContainer->removeChild(*m_planRight_1);
        m_planContainer.reset();
    }
    if (m_planRight_1) {
        gui::StaticManager::_setPlane(m_planRight_1);
        m_planRight_1 = nullptr;
    }
    m_levelSlot.disconnect();
    SIGNAL_START_GAME.removeAll();
    if (m_char) {
        if (m_charOnStage && m_gStage) m_gStage->_removeGraphics(m_char->_getGraphics());
        m_charOnStage = false;
        // Disposed but not freed, because this can run inside the character's own _update, through
        // a listener of SIGNAL_START_GAME.
        m_char->_dispose();
    }
    // Fish still flying leave the stage with the boss.
    for (auto& shot : m_flights) {
        // Cleared first, so taking the flight off cannot call back into a boss being disposed.
        shot->_completed = nullptr;
        if (!shot->removed()) shot->_remove();
        leftFlights().push_back(std::move(shot));
    }
    m_flights.clear();
    o_sweepLeftFlights();
    // Bubbles not collected yet are paid now and the win is reported, so leaving never loses them.
    std::int32_t unpaid = 0;
    for (Bubble& b : m_bubbles) {
        unpaid += b.button->_getValue();
        if (m_gStage) m_gStage->_removeGraphics(*b.button);
        b.button->_dispose();
    }
    // Taken before the lists are emptied. The counter also covers bubbles already tapped whose
    // effect has not finished.
    const bool pending = !m_bubbles.empty() || m_totalRewards > 0;
    m_bubbles.clear();
    for (Collect& c : m_collects) {
        // Two untapped bubbles of 50 and 100 and one unpaid effect of 20 add up to 170; an effect
        // already paid adds nothing.
        if (!c.paid) unpaid += c.coins;
        // Without this, a finish signal during disposal would enter _rewardFinished and erase from
        // m_collects inside this loop.
        c.effect->SINGLA_FINISH_ANIMATION.removeAll();
        if (m_guiManager) m_guiManager->_getLayer()._removeChild(c.effect.get());
        c.effect->_dispose();
    }
    m_collects.clear();
    if (unpaid > 0) playerProfile::GoldLogic::_addGold(unpaid);
    // Must come before m_gameLogic is cleared below, since o_reportWin does nothing without it.
    if (pending) o_reportWin();
    m_totalRewards = 0;
    m_timeOut._clear();
    m_gameCore = nullptr;
    m_gStage = nullptr;
    m_gameLogic = nullptr;
}

}  // namespace morvi::ingame
