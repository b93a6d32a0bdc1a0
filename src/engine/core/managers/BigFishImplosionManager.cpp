/*
 * Bursts its piece on the first tap or shot, without counting lives. Both routes enter
 * o_createActionOnEntity, which signals, fires the shots through _createAction and only then
 * removes the piece. The hold spans all of it: a tap gets it from the base class, a collision
 * takes it here.
 */
#include "engine/core/managers/BigFishImplosionManager.h"

#include "engine/core/GameEngine.h"
#include "engine/core/vo/FishBigImplosionVO.h"

namespace morvi::engine {

void BigFishImplosionManager::_clickOnEntity(const SettingsPtr& record) { AbstractFishManager::_clickOnEntity(record); }

void BigFishImplosionManager::_colisionOnBy(const SettingsPtr& on, const SettingsPtr& by) {
    o_hold();
    // Other hitters, lasers included, change nothing.
    if (by->_id == SettingsVO::FISH_SHOT) {
        m_gameEngine._removeEntity(by);
        o_createActionOnEntity(on);
    }
    o_release();
}

void BigFishImplosionManager::o_createActionOnEntity(const SettingsPtr& record) {
    dispatchIfHeard(SIGNAL_ENTITY_CHANGED_STATUS, record);
    // Unlike in the shared life rule, the last flag is false here.
    dispatchIfHeard(SIGNAL_ENTITY_DESTROY_IN_ENGINE, record, true, false);
    _createAction(record);
    m_gameEngine._removeEntity(record);
}

void BigFishImplosionManager::_createAction(const SettingsPtr& record) {
    const std::int32_t x = record->_xGrid;
    const std::int32_t y = record->_yGrid;
    for (std::int32_t move : {1, 7, 5, 3, 0, 6, 4, 2}) o_createShot(x, y, move);
    const auto* fish = dynamic_cast<const FishBigImplosionVO*>(record.get());
    const std::int32_t strong = fish ? fish->_strong : 0;
    // With _strong 2 this adds 12 shots to the eight above, 20 in all; a record of another type
    // counts as 0.
    for (std::int32_t unit = 0; unit < strong; ++unit)
        for (int shot = 0; shot < 6; ++shot) o_createRandomFishOnGrid(x, y);
}

void BigFishImplosionManager::o_createRandomFishOnGrid(std::int32_t x, std::int32_t y) {
    // Three draws are made for each shot, even when s is 0 and a goes unused, so each shot
    // advances the random sequence equally.
    const std::int32_t a = m_moves[static_cast<std::size_t>(m_gameEngine._randomIndex(8))];
    const std::int32_t s = m_gameEngine._randomIndex(2);
    std::int32_t startX = x;
    std::int32_t startY = y;
    if (s == 1) {
        DataStructures* state = m_gameEngine._getDataStructure();
        TileNode* cell = state ? state->_getTileGraph()._getNode(x, y) : nullptr;
        if (TileNode* next = cell ? cell->_getNeibor(a) : nullptr) {
            startX = next->_x;
            startY = next->_y;
        }
    }
    const std::int32_t b = m_moves[static_cast<std::size_t>(m_gameEngine._randomIndex(8))];
    o_createShot(startX, startY, b);
}

}  // namespace morvi::engine
