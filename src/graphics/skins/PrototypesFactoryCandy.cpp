/*
 * Gives the cross fish and the shot their candy views, after the base constructor has attached the
 * views all skins share.
 */
#include "graphics/skins/PrototypesFactoryCandy.h"

#include "graphics/ingame/FishCrossCandy.h"
#include "graphics/ingame/FishShotCandy.h"

namespace morvi::graphics {

PrototypesFactoryCandy::PrototypesFactoryCandy() {
    o_setView<FishCrossCandy, engine::FishCrossVO>(engine::SettingsVO::FISH_CROSS);
    o_setView<FishShotCandy, engine::FishShotVO>(engine::SettingsVO::FISH_SHOT);}

}  // namespace morvi::graphics
