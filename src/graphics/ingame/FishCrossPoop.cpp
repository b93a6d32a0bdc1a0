/*
 * Runs the classic fish with its own table and without the check for unchanged lives, so a status
 * call with lives 1 to 4 swells the fish again from its present scale.
 */
#include "graphics/ingame/FishCrossPoop.h"

#include "graphics/Textures.h"

namespace morvi::graphics {

namespace {

const FishCrossClassic::Looks& looksPoop() {
    static const FishCrossClassic::Looks looks = {{{"fishCross4_poop", 0.85}, {"fishCross3_poop", 0.77}, {"fishCross2_poop", 0.7}, {"fishCross1_poop", 0.63}}};
    return looks;
}

}  // namespace

FishCrossPoop::FishCrossPoop(std::shared_ptr<engine::FishCrossVO> settings)
    : FishCrossClassic(std::move(settings), looksPoop()) {}

void FishCrossPoop::_initSettings() {
    if (!m_settings || !m_fishTexture) return;
    const std::int32_t lives = m_settings->_lifes;
    m_lastLifeSet = lives;
    // Lives 5 leave a fish that has a texture as it is; one without a texture takes the entry for
    // four lives.
    if ((lives >= 1 && lives <= 4) || !m_fishTexture->_getGTexture()) {
        const Look& look = o_look(lives);
        m_fishTexture->_setTexture(Textures::_byName(look.picture));
        o_setSize(look.scale, look.scale);
    }
    o_showFreeze();
}

}  // namespace morvi::graphics
