/*
 * Brings its own table of pictures and sizes and replaces the classic status handling, so that
 * each status call with lives 1 to 4 restarts the swell. Stepping, fading and breathing stay with
 * FishCrossClassic.
 */
#include "graphics/ingame/FishCrossAlien.h"

#include "graphics/Textures.h"

namespace morvi::graphics {

namespace {

const FishCrossClassic::Looks& looksAlien() {
    static const FishCrossClassic::Looks looks = {{{"fishCross4_alien", 0.8}, {"fishCross3_alien", 0.75}, {"fishCross2_alien", 0.72}, {"fishCross1_alien", 0.7}}};
    return looks;
}

}  // namespace

FishCrossAlien::FishCrossAlien(std::shared_ptr<engine::FishCrossVO> settings)
    : FishCrossClassic(std::move(settings), looksAlien()) {}

void FishCrossAlien::_initSettings() {
    if (!m_settings || !m_fishTexture) return;
    const std::int32_t lives = m_settings->_lifes;
    m_lastLifeSet = lives;
    // Lives 0 keep the current picture, but a fish still without a texture takes the entry for one
    // life.
    if ((lives >= 1 && lives <= 4) || !m_fishTexture->_getGTexture()) {
        const Look& look = o_look(lives);
        m_fishTexture->_setTexture(Textures::_byName(look.picture));
        o_setSize(look.scale, look.scale);
    }
    o_showFreeze();
}

}  // namespace morvi::graphics
