/*
 * Animates the fish's scale from the lives in its record. _initSettings picks a look and o_setSize
 * restarts the swell; _update then takes each axis through three phases: a rise past the goal, a
 * settling back and a slow breathing. Random durations and phases keep neighbouring fish out of
 * step. The start type chosen in _init decides between a delayed fade-in and a growing glow.
 */
#include "graphics/ingame/FishCrossClassic.h"

#include <algorithm>
#include <cmath>

#include "graphics/animations/AnimationRandom.h"
#include "graphics/Textures.h"

namespace morvi::graphics {

namespace {

const FishCrossClassic::Looks& classicLooks() {
    // Entry 0 is for one life, so fewer lives mean a bigger fish.
    static const FishCrossClassic::Looks looks = {{{"fishCross4_classic", 0.96},
                                                   {"fishCross3_classic", 0.84},
                                                   {"fishCross2_classic", 0.73},
                                                   {"fishCross1_classic", 0.62}}};
    return looks;
}

}  // namespace

FishCrossClassic::FishCrossClassic(std::shared_ptr<engine::FishCrossVO> settings)
    : FishCrossClassic(std::move(settings), classicLooks()) {}

// The table is kept by reference and must outlive the fish, which is why the skins pass function
// statics.
FishCrossClassic::FishCrossClassic(std::shared_ptr<engine::FishCrossVO> settings, const Looks& looks)
    : m_settings(std::move(settings)), m_looks(looks) {
    // The cast cuts the fraction: a random 0.5 gives 6.5 and so 6 ticks. The axes draw separately
    // and can peak at different ticks.
    _durationX = static_cast<std::int32_t>(5 + AnimationRandom::_random() * 3);
    _durationY = static_cast<std::int32_t>(5 + AnimationRandom::_random() * 3);
    m_randomAdd = 0.01 + AnimationRandom::_random() * 0.03;
    m_iterX = AnimationRandom::_random() * 6;
    m_iterY = m_iterX;
}

void FishCrossClassic::_init() {
    AbstractFishBasic::_init();
    if (m_settings && m_settings->_animationStartType == 1) {
        if (m_fishTexture) m_fishTexture->alpha(1);
        m_addDelay = 0;
        m_addAlpha = 0;
        m_scaleGlobalOffset = 0.1;
    } else {
        if (m_fishTexture) m_fishTexture->alpha(0);
        m_addDelay = static_cast<std::int32_t>(AnimationRandom::_random() * 14);
        m_addAlpha = 0.05 + AnimationRandom::_random() * 0.1;
        m_scaleGlobalOffset = 1;
    }
}

const FishCrossClassic::Look& FishCrossClassic::o_look(std::int32_t lives) const {
    // Lives 0 give entry 0 and lives 9 give entry 3, so the index stays inside the table.
    return m_looks[static_cast<std::size_t>(std::clamp(lives, 1, 4) - 1)];
}

void FishCrossClassic::_initSettings() {
    if (!m_settings || !m_fishTexture) return;
    const std::int32_t lives = m_settings->_lifes;
    if (lives != m_lastLifeSet) {
        m_lastLifeSet = lives;
        // Out of range the last look stays; a fish that never had one takes the nearest.
        if ((lives >= 1 && lives <= 4) || !m_fishTexture->_getGTexture()) {
            const Look& look = o_look(lives);
            m_fishTexture->_setTexture(Textures::_byName(look.picture));
            o_setSize(look.scale, look.scale);
        }
    }
    o_showFreeze();
}

void FishCrossClassic::o_showFreeze() {
    if (m_settings->_freeze != m_lastFreeze) {
        _setFreeze(m_settings->_freeze);
        m_lastFreeze = m_settings->_freeze;
    }
}

// The rise starts from the scale now on screen, so a change in mid-swell makes no jump. With
// m_delayY at 2, _update steps the width three times before the height starts, which gives the
// jelly look.
void FishCrossClassic::o_setSize(double goalX, double goalY) {
    m_scaleGoalX = goalX;
    m_scaleGoalY = goalY;
    _currentTimeX = 0;
    _currentTimeY = 0;
    m_firstX = m_firstY = true;
    m_secondX = m_secondY = true;
    m_delayY = 2;
    m_currentScaleX = m_fishTexture ? m_fishTexture->scaleX() : 1;
    m_currentScaleY = m_fishTexture ? m_fishTexture->scaleY() : 1;
    _currentTime2X = 0;
    _currentTime2Y = 0;
}

void FishCrossClassic::o_stepAxis(bool horizontal) {
    std::int32_t& time = horizontal ? _currentTimeX : _currentTimeY;
    const std::int32_t duration = horizontal ? _durationX : _durationY;
    std::int32_t& time2 = horizontal ? _currentTime2X : _currentTime2Y;
    bool& first = horizontal ? m_firstX : m_firstY;
    bool& second = horizontal ? m_secondX : m_secondY;
    const double goal = horizontal ? m_scaleGoalX : m_scaleGoalY;
    const double start = horizontal ? m_currentScaleX : m_currentScaleY;
    const double offset = horizontal ? m_scaleOffsetX : m_scaleOffsetY;
    double& iter = horizontal ? m_iterX : m_iterY;
    const double settle = horizontal ? 5 : 8;
    double scale = horizontal ? m_fishTexture->scaleX() : m_fishTexture->scaleY();

    double s = 0;
    // At the end of the rise the scale is put exactly on the peak and settling begins in the same
    // tick. For a goal of 0.96 the peak is 1.21, and the first width written after it is 1.16.
    if (time == duration && first) {
        scale = goal + offset;
        first = false;
    } else {
        s = std::sin(static_cast<double>(time) / duration * 3.14 / 2);
        ++time;
    }
    if (first) {
        scale = start + s * (goal + offset - start);
    } else if (second) {
        // The width closes a fifth of the gap per tick and the height an eighth. The 26th step
        // snaps to the goal and zeroes the phase, so breathing begins at the goal without a jump.
        scale += (goal - scale) / settle;
        if (time2 == 25) {
            scale = goal;
            second = false;
            iter = 0;
        }
        ++time2;
    } else if (!m_lastFreeze) {
        // The fmod keeps the sine from going negative, so the fish breathes between its goal and
        // 0.13 above it. Ice holds the scale and the phase, but a swell under way still runs to
        // its end.
        scale = goal + std::sin(std::fmod(iter, 3.14)) * 0.13;
        iter += m_randomAdd;
    }
    if (horizontal) m_fishTexture->scaleX(scale);
    else m_fishTexture->scaleY(scale);
}

void FishCrossClassic::_update() {
    if (m_fishTexture && m_graphics) {
        if (m_addDelay <= 0) {
            if (m_settings && m_settings->_animationStartType == 1) {
                // The glow-in works on m_graphics and the swell on m_fishTexture, so neither
                // overwrites the other. The size goes 0.1, 0.19, 0.271 towards 1, while the
                // brightness falls 5, 4.8, 4.61 towards 1.
                m_scaleGlobalOffset += (1 - m_scaleGlobalOffset) / 10;
                m_colorizer += (1 - m_colorizer) / 20;
                m_graphics->_setScale(m_scaleGlobalOffset, m_scaleGlobalOffset);
                m_graphics->red(m_colorizer);
                m_graphics->green(m_colorizer);
                m_graphics->blue(m_colorizer);
            }
            if (m_fishTexture->alpha() < 1) m_fishTexture->alpha(m_fishTexture->alpha() + m_addAlpha);
            o_stepAxis(true);
            if (m_delayY < 0) o_stepAxis(false);
            --m_delayY;
        }
        --m_addDelay;
    }
    AbstractFishBasic::_update();
}

}  // namespace morvi::graphics
