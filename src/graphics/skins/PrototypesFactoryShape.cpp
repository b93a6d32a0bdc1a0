/*
 * Completes the shared kind table with the shape skin's own builders for two kinds, the cross fish
 * and the shot.
 */
#include "graphics/skins/PrototypesFactoryShape.h"

#include "graphics/ingame/FishCrossShape.h"
#include "graphics/ingame/FishShotShape.h"

namespace morvi::graphics {

PrototypesFactoryShape::PrototypesFactoryShape() {
    o_setView<FishCrossShape, engine::FishCrossVO>(engine::SettingsVO::FISH_CROSS);
    o_setView<FishShotShape, engine::FishShotVO>(engine::SettingsVO::FISH_SHOT);}

}  // namespace morvi::graphics
