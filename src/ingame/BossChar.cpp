/*
 * Moves and animates the boss picture inside one container, driven entirely by _update. _start or
 * _stayOnPlace sets a countdown that ends in SIGNAL_ANIMATION_COMPLETED; _endAnimation begins the
 * way back, after which the picture spins, brightens and shrinks until SIGNAL_BOSS_END. The
 * constructor fits goal and scale to the stage, so both entrances can use them directly. Each
 * update also publishes the container's position, which BossAbstract uses as the origin of its
 * effects.
 */
#include "ingame/BossChar.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "config/BitmapkontextNames.h"
#include "foundation/Constants.h"
#include "graphics/animations/AnimationPicture.h"
#include "graphics/animations/FlareAnim.h"
#include "graphics/ingame/BigFishImplosionModel.h"
#include "gstage/GSpriteGstage.h"
#include "gstage/LayerDepthConfiguration.h"
#include "gui/StaticManager.h"
#include "ingame/BossManager.h"

namespace morvi::ingame {

namespace {
// Quick at first, then slowing: halfway in time, at t = 0.5, about 0.71 of the way is done.
double easeOutSine(double t) { return std::sin(t * std::numbers::pi / 2); }
}  // namespace

BossChar::BossChar(const std::string& bossId, std::int32_t startX, std::int32_t startY, std::int32_t goalX,
                   std::int32_t goalY)
    : m_bossId(bossId), m_startX(startX), m_startY(startY), m_goalX(goalX), m_goalY(goalY) {
    m_container = std::make_unique<gstage::GSpriteGstage>();
    m_container->_layerIndex(gstage::LayerDepthConfiguration::CUSTOM_GRAPHICS);
    // The first boss owns its model. Any other id borrows a sprite from StaticManager, which
    // _dispose must hand back; m_picture points at whichever is in use.
    if (bossId == BossManager::BOSS_1_ID) {
        m_bigFish = std::make_unique<graphics::BigFishImplosionModel>(0, 0, 0, 5);
        m_picture = m_bigFish->_getGraphics();
    } else {
        m_poolPicture = gui::StaticManager::_getSprite(graphics::AnimationPicture::_texture(config::BitmapkontextNames::boss2));
        m_poolPicture->_setPivotOnTextureByPercent(0.5, 0.5);
        m_picture = m_poolPicture;
    }
    m_flare = std::make_unique<graphics::FlareAnim>(config::BitmapkontextNames::FlareStripes,
                                                    config::BitmapkontextNames::ConcentricRays);
    m_flare->_setSize(1.7);
    // The goal given is the stage's bottom-right corner (the layout position
    // of that corner); the offsets place the character in it.
    const double stageRight = m_goalX, stageBottom = m_goalY;
    if (bossId == BossManager::BOSS_1_ID) {
        m_goalX -= 60;
        m_goalY -= 200;
    } else {
        m_goalX -= 60;
        m_goalY -= 150;
    }
    o_keepInside(stageRight, stageBottom);
    m_picture->_setScale(m_scale, m_scale);
}

BossChar::~BossChar() { _dispose(); }

void BossChar::o_keepInside(double stageRight, double stageBottom) {
    // The offsets were made for a narrower stage: on a wide one they put half
    // the character past the right edge, on a narrow one over the grid. It
    // stands inside the stage, in the room right of the grid, smaller where
    // that room is narrower than its picture.
    const std::optional<platform::Rect> box = m_picture->drawnBounds(m_picture);
    if (!box || box->width <= 0 || box->height <= 0) return;
    using foundation::Constants;
    // The centre of the last column plus half a tile gives the right edge of the grid.
    const double gridRight = Constants::_getPixelX(Constants::_X_GRID_LENGTH - 1) + Constants::_TILE_SIZE / 2.0;
    const double room = stageRight - gridRight - 2 * EDGE_MARGIN;
    // Shrinks the picture to the free room but never enlarges it: a room of 150 for a width of 200
    // gives 0.75, less the allowance for the wobble. SMALLEST_FIT wins when the room is narrower
    // still.
    const double fit = std::clamp(room / (box->width * (1 + WOBBLE)), SMALLEST_FIT, 1.0);
    m_scaleTarget = m_fullScale = fit;
    // The largest scale the wobble reaches at rest, so the edges below hold for the widest swing.
    const double grow = fit + WOBBLE;
    const double left = box->x * grow, right = (box->x + box->width) * grow;
    const double top = box->y * grow, bottom = (box->y + box->height) * grow;
    double x = std::min<double>(m_goalX, stageRight - EDGE_MARGIN - right);
    // Pushes the picture right of the grid, but no further than the right margin allows. If both
    // cannot be met, it overlaps the grid and does not leave the stage.
    x = std::max(x, std::min(gridRight + EDGE_MARGIN - left, stageRight - EDGE_MARGIN - right));
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. A picture too tall for the stage is aligned to the top.
    const double y = std::clamp<double>(m_goalY, EDGE_MARGIN - top, std::max(EDGE_MARGIN - top, stageBottom - EDGE_MARGIN - bottom));
    m_goalX = static_cast<std::int32_t>(std::floor(x));
    m_goalY = static_cast<std::int32_t>(std::floor(y));
}

void BossChar::o_startFlare(std::int32_t half) {
    m_container->addChild(*m_flare->_getGraphics());
    m_container->addChild(*m_picture);
    m_flareHalf = half;
    m_flareFrame = 0;
    m_flare->_getGraphics()->_setScale(0.1, 0.1);
}

void BossChar::_start() {
    m_timeOutStart = START_COUNTDOWN;
    o_startFlare(55);
    m_container->x(m_startX);
    m_container->y(m_startY);
    // Waits 90 updates in the middle of the stage, then glides to the goal in 80.
    m_move = Move{double(m_startX), double(m_startY), double(m_goalX), double(m_goalY), 90, 80, 0, true};
}

void BossChar::_stayOnPlace() {
    m_timeOutStart = STAY_COUNTDOWN;
    o_startFlare(70);
    m_container->x(m_goalX);
    m_container->y(m_goalY);
}

void BossChar::o_dropFlare() {
    m_flareFrame = -1;
    if (m_flare && m_flare->_getGraphics()->parent() == m_container.get()) m_container->removeChild(*m_flare->_getGraphics());
}

void BossChar::o_stepFlare() {
    if (m_flareFrame < 0) return;
    ++m_flareFrame;
    // Up to 1.5 and back down, one reversed repeat of the same curve.
    const double t = m_flareFrame <= m_flareHalf ? double(m_flareFrame) / m_flareHalf
                                                 : double(2 * m_flareHalf - m_flareFrame) / m_flareHalf;
    const double s = 0.1 + 1.4 * easeOutSine(std::max(0.0, t));
    m_flare->_getGraphics()->_setScale(s, s);
    if (m_flareFrame >= 2 * m_flareHalf) o_dropFlare();
}

// Advances one glide and returns true only on the update that arrives. Afterwards the glide is no
// longer running, so the arrival is seen once.
bool BossChar::o_stepMove(Move& move) {
    if (!move.running) return false;
    ++move.frame;
    if (move.frame <= move.delay) return false;
    const double t = std::min(1.0, double(move.frame - move.delay) / move.duration);
    const double e = easeOutSine(t);
    m_container->x(std::round(move.fromX + (move.toX - move.fromX) * e));
    m_container->y(std::round(move.fromY + (move.toY - move.fromY) * e));
    if (t >= 1) {
        move.running = false;
        return true;
    }
    return false;
}

void BossChar::_endAnimation() {
    if (m_disposed) return;
    o_dropFlare();
    if (m_picture->parent() == m_container.get()) m_container->removeChild(*m_picture);
    m_container->addChild(*m_picture);
    m_container->x(m_goalX);
    m_container->y(m_goalY);
    // An entrance still under way is stopped, as both glides would write the container's position.
    m_move.running = false;
    m_exit = Move{double(m_goalX), double(m_goalY), double(m_startX), double(m_startY), 0, 60, 0, true};
}

void BossChar::_update() {
    if (m_stopped || m_disposed) return;
    // A countdown of N fires on update N + 1 and then runs on below zero, so it does not fire
    // again.
    if (m_timeOutStart == 0) SIGNAL_ANIMATION_COMPLETED.dispatch();
    --m_timeOutStart;
    // A listener may have disposed this character, which leaves m_picture null.
    if (m_disposed) return;
    m_scale += (m_scaleTarget - m_scale) / 10;
    if (m_bigFish) m_bigFish->_update();
    // Sine and cosine stretch height and width in turn. At 0.2 per update, one full wobble takes
    // about 31 updates.
    const double sy = m_scale + WOBBLE * std::sin(m_wobble);
    const double sx = m_scale + WOBBLE * std::cos(m_wobble);
    m_picture->_setScale(sx, sy);
    m_wobble += 0.2;
    m_flare->_update();
    o_stepFlare();
    o_stepMove(m_move);
    if (o_stepMove(m_exit)) m_ending = true;
    _positionX = static_cast<std::int32_t>(m_container->x());
    _positionY = static_cast<std::int32_t>(m_container->y());
    if (m_ending) {
        m_scale -= 0.03;
        // The target shrinks along with the scale; otherwise the easing above would pull the
        // picture back to its size.
        m_scaleTarget -= 0.03;
        m_picture->rotation(m_picture->rotation() + m_iterRotator);
        const double c = 1 + 2 * m_iterRotator;
        m_picture->red(c);
        m_picture->green(c);
        m_picture->blue(c);
        m_iterRotator *= 1.08;
        // A negative scale on either axis means the picture has shrunk away. m_stopped is set
        // first, so the end is signalled once and later updates do nothing.
        if (sx < 0 || sy < 0) {
            m_stopped = true;
            SIGNAL_BOSS_END.dispatch();
        }
    }
}

void BossChar::_dispose() {
    if (m_disposed) return;
    m_disposed = true;
    m_stopped = true;
    m_move.running = false;
    m_exit.running = false;
    o_dropFlare();
    // The picture leaves the container before its model is freed or the sprite goes back to the
    // pool.
    if (m_picture && m_picture->parent() == m_container.get()) m_container->removeChild(*m_picture);
    if (m_bigFish) {
        m_bigFish->_dispose();
        m_bigFish.reset();
    }
    if (m_poolPicture) {
        // Undoes the tint and spin of the exit, so the next user of the pooled sprite does not
        // inherit them.
        m_poolPicture->resetColor();
        m_poolPicture->rotation(0);
        gui::StaticManager::_setSprite(m_poolPicture);
        m_poolPicture = nullptr;
    }
    m_picture = nullptr;
    m_flare.reset();
    SIGNAL_ANIMATION_COMPLETED.removeAll();
    SIGNAL_BOSS_END.removeAll();
}

}  // namespace morvi::ingame
