/*
 * Uses the classic swell with candy pictures. The inherited _updateSettings also lands in this
 * _initSettings, through the virtual call.
 */
#include "graphics/ingame/FishCrossCandy.h"

#include "graphics/Textures.h"

namespace morvi::graphics {

namespace {

const FishCrossClassic::Looks& candyLooks() {
    static const FishCrossClassic::Looks looks = {
        {{"fishCross4_candy", 0.96}, {"fishCross3_candy", 0.84}, {"fishCross2_candy", 0.73}, {"fishCross1_candy", 0.62}}};
    return looks;
}

}  // namespace

FishCrossCandy::FishCrossCandy(std::shared_ptr<engine::FishCrossVO> settings)
    : FishCrossClassic(std::move(settings), candyLooks()) {}

void FishCrossCandy::_initSettings() {
    FishCrossClassic::_initSettings();
    if (!m_settings || !m_fishTexture) return;
    const std::int32_t lives = m_settings->_lifes;
    // The base sets the picture only when the lives change; this sets it on every call and leaves
    // a running swell alone.
    if (lives >= 1 && lives <= 4) m_fishTexture->_setTexture(Textures::_byName(o_look(lives).picture));
}

}  // namespace morvi::graphics
