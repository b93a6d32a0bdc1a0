#include "graphics/skins/PrototypesFactoryTechnic.h"

#include "graphics/ingame/FishCrossTechnic.h"
#include "graphics/ingame/FishShotTechnic.h"

namespace morvi::graphics {

PrototypesFactoryTechnic::PrototypesFactoryTechnic() {
    o_setView<FishCrossTechnic, engine::FishCrossVO>(engine::SettingsVO::FISH_CROSS);
    o_setView<FishShotTechnic, engine::FishShotVO>(engine::SettingsVO::FISH_SHOT);
    // The technic table names no view for the time bomb, which no level
    // places; it keeps the one every other skin shows.
}

}  // namespace morvi::graphics
