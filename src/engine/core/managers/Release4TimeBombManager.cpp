/*
 * Keeps its own list of the bombs still counting, apart from the grid's lists, and walks it on
 * each update. A bomb whose count runs out leaves this list first, then the grid, and its shots
 * are made last, from the coordinates the record still carries.
 */
#include "engine/core/managers/Release4TimeBombManager.h"

#include <algorithm>

#include "engine/core/GameEngine.h"
#include "engine/core/vo/TimeVO.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::engine {

void Release4TimeBombManager::_createEntity(const SettingsPtr& record) {
    // This check is what makes the unchecked cast to TimeVO in _update valid.
    if (!dynamic_cast<const TimeVO*>(record.get()))
        throw platform::IllegalOperationError("a time bomb needs a countdown record");
    m_release4TimeBomb.push_back(record);
    AbstractFishManager::_createEntity(record);
}

void Release4TimeBombManager::_update() {
    // Walked from the end because o_removeFast fills the gap with the last entry: going down, that
    // entry has already had its turn, so no bomb is skipped or counted twice.
    for (std::size_t i = m_release4TimeBomb.size(); i-- > 0;) {
        // A copy, not a reference: the list slot is overwritten on removal, and the record is
        // still read after it has left the grid.
        const SettingsPtr bomb = m_release4TimeBomb[i];
        // A bomb cleared off the grid by other means no longer counts down:
        // it would burst from a cell it has left.
        if (!m_gameEngine._isEntityOnGrid(bomb)) {
            o_removeFast(bomb);
            continue;
        }
        auto& timer = static_cast<TimeVO&>(*bomb);
        // Counted down before the test: a bomb with 3 left goes to 2, then 1, and bursts on the
        // third update.
        if (--timer._totalTimeInTick != 0) continue;
        o_removeFast(bomb);
        // The hold spans the gap between the bomb leaving and its shots arriving.
        o_hold();
        dispatchIfHeard(SIGNAL_ENTITY_DESTROY_IN_ENGINE, bomb, false, false);
        m_gameEngine._removeEntity(bomb);
        o_createBomb(bomb->_xGrid, bomb->_yGrid);
        o_release();
    }
}

void Release4TimeBombManager::_clean() { m_release4TimeBomb.clear(); }

void Release4TimeBombManager::_colisionOnBy(const SettingsPtr&, const SettingsPtr&) {}

void Release4TimeBombManager::o_createActionOnEntity(const SettingsPtr&) {}

void Release4TimeBombManager::_createAction(const SettingsPtr&) {}

void Release4TimeBombManager::o_createBomb(std::int32_t x, std::int32_t y) {
    for (std::int32_t move : {0, 2, 4, 6}) o_createShot(x, y, move);
}

void Release4TimeBombManager::o_removeFast(const SettingsPtr& record) {
    const auto it = std::find(m_release4TimeBomb.begin(), m_release4TimeBomb.end(), record);
    if (it == m_release4TimeBomb.end()) return;
    *it = std::move(m_release4TimeBomb.back());
    m_release4TimeBomb.pop_back();
}

}  // namespace morvi::engine
