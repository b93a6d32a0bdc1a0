/*
 * Fills the inherited table with a record maker for each kind from 0 to 11 and leaves every view
 * maker empty. The base class does the rest: reading records from a level works in full, while a
 * request for a view of any of these records returns null.
 */
#include "engine/core/factory/PrototypesFactoryHeadless.h"

#include <memory>

#include "engine/core/vo/FishBigImplosionVO.h"
#include "engine/core/vo/FishBlackHoleVO.h"
#include "engine/core/vo/FishBombCrossDiagonalVO.h"
#include "engine/core/vo/FishBombCrossVO.h"
#include "engine/core/vo/FishCrossDiagonalVO.h"
#include "engine/core/vo/FishCrossVO.h"
#include "engine/core/vo/FishDirectlyVO.h"
#include "engine/core/vo/FishLaserCrossDiagonalVO.h"
#include "engine/core/vo/FishLaserCrossVO.h"
#include "engine/core/vo/FishRelease4TimeBombVO.h"
#include "engine/core/vo/FishRockVO.h"
#include "engine/core/vo/FishShotVO.h"

namespace morvi::engine {

namespace {

// Makes a table row whose maker builds a new Record on every call, so no two pieces share one. The
// arguments are captured by value and stay valid after this function returns:
// row<FishRelease4TimeBombVO>(0) passes 0 to the constructor each time. The null second argument
// is the empty view maker.
template <class Record, class... Args>
FactoryDefinition row(Args... args) {
    return FactoryDefinition([args...]() -> SettingsPtr { return std::make_shared<Record>(args...); }, nullptr);
}

}  // namespace

PrototypesFactoryHeadless::PrototypesFactoryHeadless() {
    m_prototypes.emplace(SettingsVO::FISH_CROSS, row<FishCrossVO>());
    m_prototypes.emplace(SettingsVO::FISH_CROSS_DIAGONAL, row<FishCrossDiagonalVO>());
    m_prototypes.emplace(SettingsVO::FISH_DIRECTLY, row<FishDirectlyVO>());
    m_prototypes.emplace(SettingsVO::FISH_SHOT, row<FishShotVO>());
    m_prototypes.emplace(SettingsVO::FISH_ROCK, row<FishRockVO>());
    m_prototypes.emplace(SettingsVO::FISH_BOMB_CROSS, row<FishBombCrossVO>());
    m_prototypes.emplace(SettingsVO::FISH_BOMB_CROSS_DIAGONAL, row<FishBombCrossDiagonalVO>());
    m_prototypes.emplace(SettingsVO::FISH_LASER_CROSS, row<FishLaserCrossVO>());
    m_prototypes.emplace(SettingsVO::FISH_LASER_CROSS_DIAGONAL, row<FishLaserCrossDiagonalVO>());
    // No attribute carries a strength or a countdown: these start at 0.
    m_prototypes.emplace(SettingsVO::FISH_BIG_IMPLOSION, row<FishBigImplosionVO>(0));
    m_prototypes.emplace(SettingsVO::FISH_TIME_RELEASE4, row<FishRelease4TimeBombVO>(0));
    m_prototypes.emplace(SettingsVO::FISH_BLACK_HOLE, row<FishBlackHoleVO>());
}

}  // namespace morvi::engine
