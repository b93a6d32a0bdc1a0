/*
 * Plays short scenes of in-game effects in a loop over a background. _open sets the skin, builds
 * the view, swaps in that skin's background and gives the view to the game to keep. From then on
 * the hub's enter-frame signal drives _update, which derives both scene and frame from the one
 * counter m_frame and calls that scene's step. The steps start effects at fixed frames through the
 * helpers below; those effects go to AnimationKeeper, while the other objects stay in m_keep until
 * the next scene begins. Gold is read once at the start and put back later.
 */
#include "controller/DemoEffects.h"

#include <tuple>

#include "config/BitmapkontextNames.h"
#include "controller/DemoLevel.h"
#include "controller/MainMobilePreview.h"
#include "engine/IInGameBackground.h"
#include "graphics/skins/AnimationFactory.h"
#include "graphics/skins/SkinManager.h"
#include "fonts/GFont.h"
#include "foundation/Constants.h"
#include "foundation/ScreenMetrics.h"
#include "graphics/animations/AnimationKeeper.h"
#include "graphics/animations/AnimationPicture.h"
#include "graphics/animations/EletricParticle.h"
#include "graphics/animations/FlareAchievementGain.h"
#include "graphics/animations/FlareAnimationModul.h"
#include "graphics/animations/FreezeShot.h"
#include "graphics/animations/NewFishShot.h"
#include "graphics/animations/PoopParticle.h"
#include "graphics/animations/StarAnimationRandom.h"
#include "graphics/animations/TweenImplosionParticle.h"
#include "graphics/animations/TweenLight.h"
#include "graphics/animations/TweenLightStartBoom.h"
#include "graphics/animations/TweenLineParticle.h"
#include "graphics/bubbleReward/BubbleCollectAnimation.h"
#include "graphics/bubbleReward/BubbleRewardButton.h"
#include "graphics/logo/OstrelSmallLogo.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gui/LayerConfig.h"
#include "gui/StaticManager.h"
#include "platform/debug/debugLog.h"
#include "playerProfile/GoldLogic.h"

namespace morvi::controller {

namespace {

using foundation::Constants;
using gstage::LayerDepthConfiguration;
namespace g = morvi::graphics;

// The scenes are laid out in board cells; px and py turn a column and a row into stage pixels, so
// the effects follow the board's own geometry.
double px(std::int32_t column) { return Constants::_getPixelX(column); }
double py(std::int32_t row) { return Constants::_getPixelY(row); }

// A template, so that _setPosition is called on the concrete effect type. The position is set
// first because the move hands the effect to AnimationKeeper, and the caller must not touch it
// afterwards.
template <class T>
void place(gstage::GStageII& stage, std::unique_ptr<T> effect, double x, double y) {
    effect->_setPosition(x, y);
    g::AnimationKeeper::_play(stage, std::move(effect));
}

// Runs from (x, y) to (gx, gy). The goal has to be set here, before place gives the effect away.
void bolt(gstage::GStageII& stage, double x, double y, double gx, double gy, std::int32_t layer = -1) {
    auto b = std::make_unique<g::TweenLight>(layer);
    b->_setGoalPosition(gx, gy);
    place(stage, std::move(b), x, y);
}

// One particle effect and three line effects, all started from the same point.
void poopBurst(gstage::GStageII& stage, double x, double y) {
    place(stage, std::make_unique<g::PoopParticle>(5, 15), x, y);
    for (int i = 0; i < 3; ++i) place(stage, std::make_unique<g::TweenLineParticle>(), x, y);
}

// Both parts get the same point and layer, so a caller such as the boss strike can move the whole
// burst to another layer with one argument.
void startBurst(gstage::GStageII& stage, double x, double y, std::int32_t layer = -1) {
    place(stage, std::make_unique<g::TweenLightStartBoom>(layer), x, y);
    place(stage, std::make_unique<g::EletricParticle>(18, 20, layer), x, y);
}

// Starts one light in each of the eight cells around the given one, all with that cell as their
// goal. For column 2, row 2 they start in columns 1 to 3 and rows 1 to 3. The cell itself is left
// out, since its light would have no way to go.
void implosion(gstage::GStageII& stage, std::int32_t column, std::int32_t row) {
    for (std::int32_t dx = -1; dx <= 1; ++dx)
        for (std::int32_t dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            auto light = std::make_unique<g::TweenImplosionParticle>();
            light->_setGoalPosition(px(column), py(row));
            place(stage, std::move(light), px(column + dx), py(row + dy));
        }
}

// The chain of a transform: one link every 8 frames along the cells.
void chainStep(gstage::GStageII& stage, std::int32_t frame, std::int32_t row) {
    // Each pair is a column and a row offset, so a chain started at row 2 zigzags between rows 2
    // and 3.
    static const std::int32_t cells[][2] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 0}, {5, 1}};
    if (frame == 0) startBurst(stage, px(cells[0][0]), py(row + cells[0][1]));
    // Links start at frames 4, 12, 20, 28 and 36, which leaves the opening burst four frames
    // alone. Frame 12 gives i = 1 and joins the second cell to the third.
    if (frame % 8 != 4) return;
    const std::int32_t i = frame / 8;
    // Six cells make five links. Frame 44 gives i = 5, which has no next cell, and reading cells[i
    // + 1] would run past the table.
    if (i + 1 >= 6) return;
    bolt(stage, px(cells[i][0]), py(row + cells[i][1]), px(cells[i + 1][0]), py(row + cells[i + 1][1]));
}

}  // namespace

bool DemoEffects::_open(MainMobilePreview& game, const platform::CommandLine& options) {
    // The skin was checked before start-up.
    if (const std::string skin = DemoLevel::_skinId(options.skin); !skin.empty()) game._changeSkin(skin);
    // Taken after the skin change, as is the animation factory below, so that the background
    // belongs to the skin just chosen.
    const app::AppServices services = game._services();
    auto view = std::make_shared<DemoEffects>(services.runtime, services.stage, services.gui, services.hub);
    view->o_showBackground(services.skins._getAnimationFactory());
    // The game's share keeps the view alive. Without it the view would be destroyed on return and
    // its frame listener would go with it.
    game._keepDemoView(view);
    return true;
}

// Leaves the plain backdrop in place when there is no factory or when the animation is not an
// in-game background. Both checks come before the backdrop is removed, so the effects are not left
// without a picture behind them.
void DemoEffects::o_showBackground(graphics::AnimationFactory* factory) {
    if (!factory) return;
    std::unique_ptr<gstage::Animation> background = factory->_getAnimation(graphics::AnimationFactory::INGAME_BACKGROUND);
    if (!dynamic_cast<engine::IInGameBackground*>(background.get())) return;
    // The skin's own sea replaces the plain one.
    m_stage._removeGraphics(*m_backdrop);
    // The stage gets a plain pointer; ownership stays with m_background, which therefore has to
    // live as long as the view.
    m_stage._addAmimation(background.get());
    m_background = std::move(background);
}

DemoEffects::DemoEffects(platform::Runtime& runtime, gstage::GStageII& stage, gui::GUIManager& gui,
                         foundation::IGlobalStage& hub)
    : m_runtime(runtime), m_stage(stage), m_gui(gui), m_hub(hub) {
    // Read before any scene can run, because this is the value that the collect listeners and the
    // destructor restore.
    m_coins = playerProfile::GoldLogic::_getGold();
    // A plain sea behind the effects, so that additive pictures show as in a level.
    m_backdrop = std::make_unique<gstage::GSpriteGstage>();
    m_backdrop->_layerIndex(LayerDepthConfiguration::BACKGROUND);
    // With the pivot at the top left corner, the design width and height set below stretch the
    // picture from the origin over the whole stage.
    m_backdrop->_setPivotOnTextureByPercent(0, 0);
    m_backdrop->_setTexture(g::AnimationPicture::_texture(config::BitmapkontextNames::mainBackGroundClassic));
    m_backdrop->_width(foundation::ScreenMetrics::_stageDesignWidth());
    m_backdrop->_height(foundation::ScreenMetrics::_stageDesignHeight());
    m_stage._addGraphics(*m_backdrop);
    // This sprite is borrowed from StaticManager and is given back in the destructor. It carries
    // the label and the scene objects that are not put straight on the stage or the GUI layer.
    m_decorations = gui::StaticManager::_getSpriteGUI(gui::LayerConfig::NEWS, nullptr, 0);
    m_gui._getLayer()._addChild(m_decorations);
    m_label = fonts::GFont::_getFontMorviSolid(22);
    m_label->x(12);
    m_label->y(6);
    m_decorations->addChild(*m_label);
    o_buildScenes();
    // Connected last, when the label and the scenes that _update uses exist.
    m_frameSlot = m_hub._onEnterFrame().connect([this] { _update(); });
}

// Takes things down from the inside out: first the scene's objects, then the label, then the
// sprite that carried them. The label comes off before the sprite goes back to StaticManager, so
// that it is not handed over with the sprite. If no skin background was shown, m_background is
// null, the cast gives null and _remove is skipped.
DemoEffects::~DemoEffects() {
    o_clearDecorations();
    if (m_label != nullptr && m_label->parent() != nullptr) m_label->parent()->removeChild(*m_label);
    m_gui._getLayer()._removeChild(m_decorations);
    gui::StaticManager::_setSpriteGUI(m_decorations);
    m_stage._removeGraphics(*m_backdrop);
    if (auto* background = dynamic_cast<engine::IInGameBackground*>(m_background.get())) background->_remove();
    // Covers the case where the view ends before a collect animation has finished and its listener
    // has run.
    playerProfile::GoldLogic::_setGoldAbsolute(m_coins);
}

void DemoEffects::o_label(const std::string& text) { m_label->_setText(text); }

// The listeners are dropped before the objects whose signals they are connected to.
void DemoEffects::o_clearDecorations() {
    m_sceneConnections.clear();
    m_keep.clear();
}

void DemoEffects::_update() {
    if (m_scenes.empty()) return;
    // With 100 frames a scene and eight scenes, m_frame 250 gives index 2, the boss strike, at its
    // frame 50. At 800 the index is back at 0.
    const auto index = static_cast<std::size_t>(m_frame / SCENE_FRAMES) % m_scenes.size();
    const std::int32_t frame = m_frame % SCENE_FRAMES;
    // Clears the previous scene before the new step runs, because steps fill m_keep at their own
    // frame 0. Clearing any later would remove the new scene's objects.
    if (frame == 0) {
        o_clearDecorations();
        o_label(m_scenes[index].name);
        // Logs the runtime's frame count, which differs from m_frame by the start-up frames, so
        // that a scene can be found again by frame.
        platform::debugLog("demo", "'%s' from frame %llu", m_scenes[index].name.c_str(),
                           static_cast<unsigned long long>(m_runtime.frameCount()));
    }
    m_scenes[index].step(frame);
    ++m_frame;
}

void DemoEffects::o_buildScenes() {
    // The steps capture this reference, not a copy, so they reach the stage object itself after
    // this function has returned. The stage must outlive the view.
    gstage::GStageII& stage = m_stage;
    m_scenes.push_back({"poop burst", [&stage](std::int32_t f) {
                            // The three conditions give a burst every 10 frames, moving through
                            // three cells in turn: frames 0, 10 and 20, then 30 in the first cell
                            // again.
                            if (f % 30 == 0) poopBurst(stage, px(1), py(2));
                            if (f % 30 == 10) poopBurst(stage, px(3), py(1));
                            if (f % 30 == 20) poopBurst(stage, px(4), py(4));
                        }});
    m_scenes.push_back({"transform chain", [&stage](std::int32_t f) {
                            if (f < 50) chainStep(stage, f, 2);
                            // The second chain starts at frame 50 and gets its own count from 0,
                            // since chainStep opens with its burst only at frame 0.
                            if (f >= 50) chainStep(stage, f - 50, 4);
                        }});
    m_scenes.push_back({"boss strike", [&stage](std::int32_t f) {
                            const double bx = px(5) + 60;
                            const double by = py(0) - 20;
                            const auto layer = LayerDepthConfiguration::CUSTOM_GRAPHICS;
                            // Sparks gather at frames 0, 5, 10, 15 and 20 of each half; the bolt
                            // leaves on the last of them, and the rest of the half stays free for
                            // it to play out.
                            if (f % 50 <= 20 && f % 5 == 0)
                                place(stage, std::make_unique<g::EletricParticle>(5, 40, layer), bx, by);
                            if (f % 50 == 0) startBurst(stage, bx, by, layer);
                            if (f % 50 == 20) bolt(stage, bx, by, px(2), py(3), layer);
                        }});
    m_scenes.push_back({"implosion", [&stage](std::int32_t f) {
                            if (f % 50 == 0) implosion(stage, 2, 2);
                            if (f % 50 == 25) implosion(stage, 4, 3);
                        }});
    m_scenes.push_back({"projectiles", [&stage](std::int32_t f) {
                            if (f % 50 != 0) return;
                            const double bx = px(5) + 60;
                            const double by = py(0) - 20;
                            // Each entry is the shot's lifes, then the column and row it flies to.
                            // All shots leave from one point outside the cell grid positions used
                            // as goals.
                            for (const auto& [lifes, column, row] : {std::tuple{4, 1, 4}, std::tuple{1, 3, 5}}) {
                                auto shot = std::make_unique<g::NewFishShot>(lifes);
                                shot->_setEndPosition(px(column), py(row));
                                shot->_setTime(30);
                                place(stage, std::move(shot), bx, by);
                            }
                            auto freeze = std::make_unique<g::FreezeShot>();
                            freeze->_setEndPosition(px(0), py(2));
                            freeze->_setTime(40);
                            place(stage, std::move(freeze), bx, by);
                        }});
    m_scenes.push_back({"reward bubbles", [this](std::int32_t f) {
                            if (f == 0) {
                                for (std::int32_t i = 0; i < 3; ++i) {
                                    auto bubble = std::make_shared<g::BubbleRewardButton>(i == 2);
                                    // The values are 20, 30 and 60; only the third bubble is built
                                    // with true.
                                    bubble->_setValue(i == 2 ? 60 : 20 + 10 * i);
                                    bubble->x(px(1 + 2 * i));
                                    bubble->y(py(3));
                                    m_stage._addGraphics(*bubble);
                                    // m_keep holds shared_ptr<void>, so unrelated types fit in one
                                    // list and each is still destroyed as its real type.
                                    m_keep.push_back(bubble);
                                }
                            }
                            if (f == 20) {
                                auto collect = std::make_shared<g::BubbleCollectAnimation>(m_runtime, 20);
                                m_gui._getLayer()._addChild(collect.get());
                                // Puts the gold back once the animation reports its end. The
                                // connection belongs to the scene, so it is cut when the next
                                // scene starts.
                                m_sceneConnections +=
                                    collect->SINGLA_FINISH_ANIMATION.connect([this](const gstage::UserData&) {
                                        playerProfile::GoldLogic::_setGoldAbsolute(m_coins);
                                    });
                                collect->_breakBubble(static_cast<std::int32_t>(px(3)), static_cast<std::int32_t>(py(3)),
                                                      30);
                                m_keep.push_back(collect);
                            }
                        }});
    m_scenes.push_back({"stars, flares and logo", [this](std::int32_t f) {
                            if (f != 0) return;
                            auto stars = std::make_shared<g::StarAnimationRandom>();
                            stars->x(px(1));
                            stars->y(py(1));
                            // Spreads seven stars 10 pixels apart from -30 to 30, with heights
                            // cycling through -20, 0 and 20.
                            for (int i = 0; i < 7; ++i) stars->_addStar(-30 + 10 * i, -20 + (i % 3) * 20);
                            m_decorations->addChild(*stars);
                            m_keep.push_back(stars);
                            auto small = std::make_shared<g::FlareAnimationModul>(1, 1);
                            small->x(px(3));
                            small->y(py(1));
                            m_decorations->addChild(*small);
                            m_keep.push_back(small);
                            auto big = std::make_shared<g::FlareAnimationModul>(3.6, 2);
                            big->x(px(4));
                            big->y(py(3));
                            m_decorations->addChild(*big);
                            m_keep.push_back(big);
                            auto gain = std::make_shared<g::FlareAchievementGain>(0, -80, 0, 0);
                            gain->_getGraphics()->x(px(1));
                            gain->_getGraphics()->y(py(4));
                            // Only the graphics of this object are a child of the sprite, so
                            // m_keep must hold the object itself; the logo below works the same
                            // way.
                            m_decorations->addChild(*gain->_getGraphics());
                            gain->_animationStart();
                            m_keep.push_back(gain);
                            auto logo = std::make_shared<g::OstrelSmallLogo>();
                            logo->_activate();
                            logo->_getGraphics()->y(py(5));
                            logo->_getGraphics()->x(px(2));
                            m_decorations->addChild(*logo->_getGraphics());
                            m_keep.push_back(logo);
                        }});
    m_scenes.push_back({"implosion, chain and rewards", [this, &stage](std::int32_t f) {
                            if (f == 0) implosion(stage, 3, 3);
                            // Uses rows 1 and 2 and is over by frame 50; the second half of the
                            // scene starts nothing new.
                            if (f < 50) chainStep(stage, f, 1);
                            if (f == 0) {
                                for (std::int32_t i = 0; i < 3; ++i) {
                                    auto bubble = std::make_shared<g::BubbleRewardButton>(false);
                                    bubble->_setValue(20);
                                    bubble->x(px(1 + 2 * i));
                                    bubble->y(py(5));
                                    m_stage._addGraphics(*bubble);
                                    m_keep.push_back(bubble);
                                }
                                auto collect = std::make_shared<g::BubbleCollectAnimation>(m_runtime, 20);
                                m_gui._getLayer()._addChild(collect.get());
                                collect->_breakBubble(static_cast<std::int32_t>(px(4)), static_cast<std::int32_t>(py(4)),
                                                      20);
                                m_sceneConnections +=
                                    collect->SINGLA_FINISH_ANIMATION.connect([this](const gstage::UserData&) {
                                        playerProfile::GoldLogic::_setGoldAbsolute(m_coins);
                                    });
                                m_keep.push_back(collect);
                            }
                        }});
}

}  // namespace morvi::controller
