/*
 * The one shot flies along _move, whether the lives run out or a laser removes the fish whatever
 * its lives.
 */
#include "engine/core/managers/FishDirectlyManager.h"

#include "engine/core/GameEngine.h"
#include "engine/core/vo/FishDirectlyVO.h"
#include "foundation/Constants.h"

namespace morvi::engine {

void FishDirectlyManager::_colisionOnBy(const SettingsPtr& on, const SettingsPtr& by) {
    o_hold();
    switch (by->_id) {
        case SettingsVO::FISH_SHOT:
            o_shotHit(on, by);
            break;
        case SettingsVO::FISH_LASER_CROSS:
        case SettingsVO::FISH_LASER_CROSS_DIAGONAL: {
            const std::int32_t d = foundation::Constants::_getMove(*on, *by);
            m_gameEngine._removeEntity(on);
            // A ray heading 2 that meets a fish facing 6 = (2 + 4) % 8 removes it without a shot,
            // which would fly straight back at the laser.
            if (const auto* fish = dynamic_cast<const FishDirectlyVO*>(on.get()); fish && fish->_move != (d + 4) % 8)
                o_createShot(on->_xGrid, on->_yGrid, fish->_move);
            break;
        }
        default:
            break;
    }
    o_release();
}

void FishDirectlyManager::_createAction(const SettingsPtr& record) {
    // A record of another type fires nothing.
    if (const auto* fish = dynamic_cast<const FishDirectlyVO*>(record.get()))
        o_createShot(record->_xGrid, record->_yGrid, fish->_move);
}

}  // namespace morvi::engine
