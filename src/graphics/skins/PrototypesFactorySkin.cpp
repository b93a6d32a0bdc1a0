/*
 * Attaches to ten kinds the view that the skins have in common. It runs after the rules' table has
 * been built and before the derived skin's constructor body, so a skin that sets one of these
 * kinds again replaces the builder set here.
 */
#include "graphics/skins/PrototypesFactorySkin.h"

#include "graphics/ingame/FishBigImplosion.h"
#include "graphics/ingame/FishBlackHole.h"
#include "graphics/ingame/FishBombCrossDiagonalTechnic.h"
#include "graphics/ingame/FishBombCrossTechnic.h"
#include "graphics/ingame/FishCrossDiagonal.h"
#include "graphics/ingame/FishDirectlyTechnic.h"
#include "graphics/ingame/FishLaserCrossDiagonalTechnic.h"
#include "graphics/ingame/FishLaserCrossTechnic.h"
#include "graphics/ingame/FishRockTechnic.h"
#include "graphics/ingame/Release4TimeBomb.h"

namespace morvi::graphics {

using engine::SettingsVO;

PrototypesFactorySkin::PrototypesFactorySkin() {
    // FISH_CROSS and FISH_SHOT are left to the derived skins. The second template argument must
    // match the record class of the kind, because the builder casts to it and gives a null view
    // for any other record.
    o_setView<FishCrossDiagonal, engine::FishCrossDiagonalVO>(SettingsVO::FISH_CROSS_DIAGONAL);
    o_setView<FishDirectlyTechnic, engine::FishDirectlyVO>(SettingsVO::FISH_DIRECTLY);
    o_setView<FishRockTechnic, engine::FishRockVO>(SettingsVO::FISH_ROCK);
    o_setView<FishBombCrossTechnic, engine::FishBombCrossVO>(SettingsVO::FISH_BOMB_CROSS);
    o_setView<FishBombCrossDiagonalTechnic, engine::FishBombCrossDiagonalVO>(SettingsVO::FISH_BOMB_CROSS_DIAGONAL);
    o_setView<FishLaserCrossTechnic, engine::FishLaserCrossVO>(SettingsVO::FISH_LASER_CROSS);
    o_setView<FishLaserCrossDiagonalTechnic, engine::FishLaserCrossDiagonalVO>(SettingsVO::FISH_LASER_CROSS_DIAGONAL);
    o_setView<FishBigImplosion, engine::FishBigImplosionVO>(SettingsVO::FISH_BIG_IMPLOSION);
    o_setView<Release4TimeBomb, engine::FishRelease4TimeBombVO>(SettingsVO::FISH_TIME_RELEASE4);
    o_setView<FishBlackHole, engine::FishBlackHoleVO>(SettingsVO::FISH_BLACK_HOLE);
}

}  // namespace morvi::graphics
