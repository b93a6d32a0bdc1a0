#include "engine/core/managers/FishShotManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameEngine.h"
#include "engine/core/vo/FishShotVO.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::engine {

namespace {

// Order in which the kinds on a cell are tried as a shot's target; -1: flown over.
constexpr std::array<int, DataStructures::KIND_LISTS> kTargetRank = {0, 1, 2, -1, 3, 6, 7, 4, 5, 8, -1, -1, -1, -1};

const SettingsPtr* findTarget(const TileNode& cell) {
    const SettingsPtr* best = nullptr;
    int bestRank = static_cast<int>(kTargetRank.size());
    for (const SettingsPtr& record : cell._entities) {
        const std::int32_t kind = record->_id;
        if (kind < 0 || kind >= static_cast<std::int32_t>(kTargetRank.size())) continue;
        const int rank = kTargetRank[static_cast<std::size_t>(kind)];
        // Strictly better only: of one kind the first on the cell wins.
        if (rank >= 0 && rank < bestRank) {
            best = &record;
            bestRank = rank;
        }
    }
    return best;
}

}  // namespace

void FishShotManager::_createEntity(const SettingsPtr& record) {
    if (!dynamic_cast<const FishShotVO*>(record.get()))
        throw platform::IllegalOperationError("a kind-3 record must be a shot");
    EntityManager::_createEntity(record);
    if (m_gameEngine._getDataStructure()->_getEntitiesByType(SettingsVO::FISH_SHOT).size() == 1) {
        o_applySpeed(1);
        m_t = 0;
        o_hold();
    }
}

void FishShotManager::_removeEntity(const SettingsPtr& record) {
    const SettingsPtr keep = record;
    DataStructures* state = m_gameEngine._getDataStructure();
    const std::ptrdiff_t index = state ? state->_remove(keep) : -1;
    if (index >= 0 && index < m_passCursor) --m_passCursor;
    dispatchIfHeard(SIGNAL_ENTITY_REMOVED, keep);
    // Only a shot that really left lowers the count: a second removal of the
    // same shot must not release a hold it never had.
    if (index >= 0 && state->_getEntitiesByType(SettingsVO::FISH_SHOT).empty()) o_release();
}

void FishShotManager::_update() {
    DataStructures* state = m_gameEngine._getDataStructure();
    if (!state) return;
    const auto& shots = state->_getEntitiesByType(SettingsVO::FISH_SHOT);
    TileGraph& graph = state->_getTileGraph();

    // Newest first. Shots made during the pass land beyond the start and wait for the next frame.
    for (m_passCursor = static_cast<std::ptrdiff_t>(shots.size()) - 1; m_passCursor >= 0; --m_passCursor) {
        auto& shot = static_cast<FishShotVO&>(*shots[static_cast<std::size_t>(m_passCursor)]);
        if (!shot._canActionTimeUpdate()) continue;
        const SettingsPtr keep = shots[static_cast<std::size_t>(m_passCursor)];
        const TileNode* cell = graph._getNode(shot._xGrid, shot._yGrid);
        TileNode* next = cell ? cell->_getNeibor(shot._move) : nullptr;
        if (!next) {
            shot._outOfGrid = true;
            m_gameEngine._removeEntity(keep);
            continue;
        }
        state->_changePostion(keep, next->_x, next->_y);
        shot._xGrid = next->_x;
        shot._yGrid = next->_y;
        dispatchIfHeard(SIGNAL_ENTITY_CHANGED_POSITION, keep);
        if (const SettingsPtr* found = findTarget(*next)) {
            const SettingsPtr target = *found;
            m_gameEngine._colisionOnBy(target, keep);
        }
    }
    m_passCursor = -1;

    bool pieceAhead = false;
    for (const SettingsPtr& record : shots)
        if (o_hasPieceAhead(static_cast<const FishShotVO&>(*record), *state)) {
            pieceAhead = true;
            break;
        }
    if (pieceAhead) {
        m_t = 0;
        o_applySpeed(1);
    } else {
        m_t = std::min(m_t + 0.035, 1.0);
        // 3.14, not pi: the floor is 0.25000024.
        o_applySpeed(1 - 0.75 * std::sin(m_t * 3.14 / 2));
    }
}

void FishShotManager::o_applySpeed(double factor) {
    if (factor == m_lastSpeed) return;
    m_lastSpeed = factor;
    DataStructures* state = m_gameEngine._getDataStructure();
    if (!state) return;
    for (const SettingsPtr& record : state->_getEntitiesByType(SettingsVO::FISH_SHOT))
        static_cast<FishShotVO&>(*record)._refreshTimeInTick(factor);
}

bool FishShotManager::o_hasPieceAhead(const FishShotVO& shot, DataStructures& state) {
    const TileNode* cell = state._getTileGraph()._getNode(shot._xGrid, shot._yGrid);
    if (!cell) return false;
    // Black holes and time bombs count here, though shots fly over them.
    for (const TileNode* next = cell->_getNeibor(shot._move); next; next = next->_getNeibor(shot._move))
        for (const SettingsPtr& record : next->_entities)
            if (record->_id != SettingsVO::FISH_SHOT) return true;
    return false;
}

}  // namespace morvi::engine
