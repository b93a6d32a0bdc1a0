/*
 * Assigns the alien views to the fish cross and fish shot kinds, each paired with its own settings
 * class.
 */
#include "graphics/skins/PrototypesFactoryAlien.h"

#include "graphics/ingame/FishCrossAlien.h"
#include "graphics/ingame/FishShotAlien.h"

namespace morvi::graphics {

PrototypesFactoryAlien::PrototypesFactoryAlien() {
    o_setView<FishCrossAlien, engine::FishCrossVO>(engine::SettingsVO::FISH_CROSS);
    o_setView<FishShotAlien, engine::FishShotVO>(engine::SettingsVO::FISH_SHOT);}

}  // namespace morvi::graphics
