/*
 * Puts the classic views on the cross fish and shot rows of a kind table whose other views the
 * base constructor has set.
 */
#include "graphics/skins/PrototypesFactoryClassic.h"

#include "graphics/ingame/FishCrossClassic.h"
#include "graphics/ingame/FishShotClassic.h"

namespace morvi::graphics {

PrototypesFactoryClassic::PrototypesFactoryClassic() {
    o_setView<FishCrossClassic, engine::FishCrossVO>(engine::SettingsVO::FISH_CROSS);
    o_setView<FishShotClassic, engine::FishShotVO>(engine::SettingsVO::FISH_SHOT);}

}  // namespace morvi::graphics
