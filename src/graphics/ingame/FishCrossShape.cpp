/*
 * Tells the lives by tint and size on a single picture. _init makes the sprite tiny and builds the
 * colour component on it; _updateSettings hands out a new tint and size when the lives change. The
 * size runs as a tween in the manager, while _update steps the tint. _remove stops both before the
 * base lets go.
 */
#include "graphics/ingame/FishCrossShape.h"

#include <algorithm>
#include <array>

#include "foundation/EaseFunction.h"
#include "foundation/GTween.h"
#include "foundation/GTweenManager.h"
#include "graphics/animations/AnimationRandom.h"
#include "graphics/Textures.h"

namespace morvi::graphics {

namespace {
// Both tables are indexed by lives minus 1: one life is 0xE70033 at 0.82, four lives are 0x0078CA
// at 0.35.
constexpr std::array<std::uint32_t, 4> kColors = {0xE70033, 0xF7CB34, 0x00AF9C, 0x0078CA};
constexpr std::array<double, 4> kScales = {0.82, 0.65, 0.5, 0.35};
std::size_t index(std::int32_t lives) { return static_cast<std::size_t>(std::clamp(lives, 1, 4) - 1); }
}  // namespace

std::uint32_t FishCrossShape::_colorFor(std::int32_t lives) { return kColors[index(lives)]; }
double FishCrossShape::_scaleFor(std::int32_t lives) { return kScales[index(lives)]; }

FishCrossShape::FishCrossShape(std::shared_ptr<engine::FishCrossVO> settings) : m_settings(std::move(settings)) {}

void FishCrossShape::_init() {
    AbstractFishBasic::_init();
    if (!m_fishTexture) return;
    m_fishTexture->_setScale(0.01, 0.01);
    m_fishTexture->_setTexture(Textures::_byName("fishCross1_shape"));
    m_colorTransform = std::make_unique<ColorTransformComponent>(*m_fishTexture);
}

void FishCrossShape::_initSettings() {
    // The component exists only after _init, hence the check. It gets the colour for four lives
    // first, then _updateSettings gives the one for the record.
    if (m_colorTransform) m_colorTransform->_setDefaultColor(0x0078CA, 0);
    _updateSettings();
}

void FishCrossShape::_updateSettings() {
    if (!m_settings || !m_fishTexture) return;
    const std::int32_t lives = m_settings->_lifes;
    if (lives != m_lastLifeSet) {
        // Must be read before m_lastLifeSet is overwritten. It lets a first call with lives 0 take
        // the look for one life, while a later 0 changes nothing.
        const bool firstLook = m_lastLifeSet == -1;
        m_lastLifeSet = lives;
        if ((lives >= 1 && lives <= 4) || firstLook) {
            if (m_colorTransform) m_colorTransform->_setDefaultColor(_colorFor(lives), 20);
            o_setSize(_scaleFor(lives));
        }
    }
    if (m_settings->_freeze != m_lastFreeze) {
        _setFreeze(m_settings->_freeze);
        m_lastFreeze = m_settings->_freeze;
    }
}

void FishCrossShape::o_setSize(double goal) {
    if (!_m_tween || !m_fishTexture) return;
    // The old tween goes first, or two tweens would drive the same scale.
    if (m_scaleTween) _m_tween->_removeGTween(m_scaleTween);
    m_scaleTween = _m_tween->_getGTween(m_fishTexture, static_cast<std::int32_t>(20 + AnimationRandom::_random() * 10),
                                        true);
    m_scaleTween->_activatedScale(goal, goal);
    m_scaleTween->_setEaseCustom(&foundation::EaseFunction::CUSTOM_OUT_BACK_QUADRATIC);
    // Only the first size waits a random time, so the fish pop up one after another; later changes
    // start without this delay.
    if (m_firstSize) m_scaleTween->_delayFirstTime = static_cast<std::int32_t>(AnimationRandom::_random() * 20);
    m_firstSize = false;
}

void FishCrossShape::_update() {
    if (m_colorTransform) m_colorTransform->_update();
    AbstractFishBasic::_update();
}

void FishCrossShape::_remove() {
    if (!m_graphics) return;
    // The tween and the colour component both work on m_fishTexture, so they end before the base
    // removal.
    if (m_scaleTween && _m_tween) _m_tween->_removeGTween(m_scaleTween);
    m_scaleTween = {};
    m_colorTransform.reset();
    AbstractFishBasic::_remove();
}

}  // namespace morvi::graphics
