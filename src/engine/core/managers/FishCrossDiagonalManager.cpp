/*
 * A shot costs the mine a life or its ice, whereas a laser swaps it for shots at once: four
 * diagonals from a straight laser, three from a diagonal one.
 */
#include "engine/core/managers/FishCrossDiagonalManager.h"

#include "engine/core/GameEngine.h"
#include "foundation/Constants.h"

namespace morvi::engine {

void FishCrossDiagonalManager::_colisionOnBy(const SettingsPtr& on, const SettingsPtr& by) {
    o_hold();
    switch (by->_id) {
        case SettingsVO::FISH_SHOT:
            o_shotHit(on, by);
            break;
        case SettingsVO::FISH_LASER_CROSS:
            // The life rule is not run here: ice and remaining lives do not count, and this branch
            // sends no destroy signal.
            m_gameEngine._removeEntity(on);
            o_createCrossDiagonalShot(on);
            break;
        case SettingsVO::FISH_LASER_CROSS_DIAGONAL: {
            const std::int32_t d = foundation::Constants::_getMove(*on, *by);
            m_gameEngine._removeEntity(on);
            o_createCrossShotFromLaser(d, on);
            break;
        }
        default:
            break;
    }
    o_release();
}

void FishCrossDiagonalManager::_createAction(const SettingsPtr& record) {
    for (std::int32_t move : {1, 7, 5, 3}) o_createShot(record->_xGrid, record->_yGrid, move);
}

void FishCrossDiagonalManager::o_createCrossDiagonalShot(const SettingsPtr& record) {
    for (std::int32_t move : {1, 3, 5, 7}) o_createShot(record->_xGrid, record->_yGrid, move);
}

void FishCrossDiagonalManager::o_createCrossShotFromLaser(std::int32_t direction, const SettingsPtr& record) {
    // Adding 6 is a turn by -2 that stays within 0 to 7: d = 1 gives 3, 1 and 7, leaving out 5,
    // the way back.
    for (std::int32_t move : {(direction + 2) % 8, direction, (direction + 6) % 8})
        o_createShot(record->_xGrid, record->_yGrid, move);
}

}  // namespace morvi::engine
