/*
 * Hooks the poop cross fish and shot views into the kind table once the base constructor has
 * filled in the rest.
 */
#include "graphics/skins/PrototypesFactoryPoop.h"

#include "graphics/ingame/FishCrossPoop.h"
#include "graphics/ingame/FishShotPoop.h"

namespace morvi::graphics {

PrototypesFactoryPoop::PrototypesFactoryPoop() {
    o_setView<FishCrossPoop, engine::FishCrossVO>(engine::SettingsVO::FISH_CROSS);
    o_setView<FishShotPoop, engine::FishShotVO>(engine::SettingsVO::FISH_SHOT);}

}  // namespace morvi::graphics
