/*
 * Turns a boss's grid actions into holds on the engine's busy count. A turn selects its cell
 * through o_take, which also takes the hold; the action then waits as a timeout that _update
 * counts down, and ends in o_land or o_strike. A landing gives its hold back at once, while a
 * strike that starts a life change keeps it until the transform manager reports completion. Each
 * hold must be released exactly once, or the engine stays busy.
 */
#include "engine/boss/BossRules.h"

#include <algorithm>

#include "engine/core/managers/BasicManager.h"
#include "engine/core/managers/BossTransformMediator.h"
#include "engine/core/vo/FishCrossVO.h"
#include "engine/gameLogic/GameLogicClassic.h"

namespace morvi::engine {

// The order of the two lists is what matters: the engine's selection walks a cost list from the
// front and stops after a given number of costs that matched. One list therefore prefers high
// costs and the other low ones; a cell costing 40 or more matches neither.
BossRules::BossRules(const Grades& grades) : m_grades(grades) {
    for (std::int32_t cost = 0; cost < 40; ++cost) {
        PRIORITY_BAD_POSITIONS.push_back(39 - cost);
        PRIORITY_BEST_POSITIONS.push_back(cost);
    }
}

BossRules::~BossRules() { _dispose(); }

void BossRules::_init(GameEngine& gameEngine, GameLogicClassic* gameLogic, Pick pick, FlightFrames flightFrames) {
    m_gameEngine = &gameEngine;
    m_gameLogic = gameLogic;
    m_pick = std::move(pick);
    m_flightFrames = std::move(flightFrames);
    m_slots += m_gameEngine->SIGNAL_CHANGE_CALCULATING_STATUS.connect([this](bool c) { _changeCalcStatus(c); });
    // Looked up once, so the manager must already be in its slot. With none there, a strike only
    // ends its hold.
    m_transform = dynamic_cast<BossTransformMediator*>(m_gameEngine->_getManagerSuperWeapon(BasicManager::BOSS_TRANSFORM));
    if (m_transform) m_slots += m_transform->SIGNAL_TRANSFORM_COMPLETED.connect([this] { o_transformCompleted(); });
    // A result ends the attempt: later landings take no turn and no second result follows.
    if (m_gameLogic)
        m_slots += m_gameLogic->SIGNAL_LEVEL_COMPLETED.connect([this](bool, const std::string&) {
            m_resultReported = true;
            if (m_gameLogic) m_gameLogic->_pauseChecking(true);
        });
}

void BossRules::_update() {
    if (m_disposed) return;
    ++m_clock;
    while (!m_disposed) {
        // Searched afresh on every pass, since a call may add timeouts or dispose the boss. An
        // added entry is due one tick later at the earliest, so the loop ends.
        auto due = std::find_if(m_timeOuts.rbegin(), m_timeOuts.rend(),
                                [this](const TimeOut& t) { return t.due <= m_clock; });
        if (due == m_timeOuts.rend()) break;
        // Moved out and erased before it runs, so a timeout added by the call cannot disturb the
        // function being executed.
        std::function<void()> call = std::move(due->call);
        m_timeOuts.erase(std::next(due).base());
        call();
    }
}

void BossRules::o_addTimeOut(std::int32_t delay, std::function<void()> call) {
    // With the clock at 10, a delay of 19 is due at 30, the 20th update from now. A negative delay
    // counts as 0.
    m_timeOuts.push_back({m_clock + std::max(0, delay) + 1, std::move(call)});
}

bool BossRules::o_isQualifyingMoveEnd(bool calculating) const {
    return !calculating && !m_disposed && !m_resultReported && m_bossMoves == 0 && m_gameEngine &&
           m_gameEngine->_isEntityInEngineVector({SettingsVO::FISH_CROSS, SettingsVO::FISH_BOMB_CROSS_DIAGONAL});
}

void BossRules::_bossCalcuation(bool calculating) {
    if (!m_gameEngine) return;
    if (calculating) {
        // Raised before the engine is told, so listeners to the busy signal already see this hold.
        ++m_bossMoves;
        m_gameEngine->_changeCalculatingStatus(true);
    } else if (m_bossMoves > 0) {
        // The count first: the boss's own release must not start a turn.
        m_gameEngine->_changeCalculatingStatus(false);
        --m_bossMoves;
    }
}

std::optional<BossRules::GridPoint> BossRules::o_take(const std::vector<std::int32_t>& costValues,
                                                     std::int32_t costDimensions, bool empty, bool random,
                                                     const CostTable* lifes, const NeighborTable* neighbours) {
    if (m_disposed || !m_gameEngine) return std::nullopt;
    const GameEngine::CostGrid& grid =
        m_gameEngine->_getOnlyLifesColisionGrid({SettingsVO::FISH_CROSS}, false, lifes, neighbours);
    std::vector<GridPoint> cells = m_gameEngine->_getCollisionPositionByCollisionGrid(grid, &costValues, empty, costDimensions);
    // A cell that a fish is flying to still looks empty in the grid; without this two flights
    // could share a target.
    if (empty) std::erase_if(cells, [this](const GridPoint& p) { return m_reserved.contains({p.x, p.y}); });
    if (cells.empty()) return std::nullopt;
    // Taken only once a cell is certain, so a failed selection leaves nothing to release.
    _bossCalcuation(true);
    const auto count = static_cast<std::int32_t>(cells.size());
    // Without a random choice the first cell wins, which has the earliest listed cost that
    // matched. The clamp keeps an owner's answer outside the range from indexing past the list.
    const std::int32_t pick = random && m_pick ? std::clamp(m_pick(count), 0, count - 1) : 0;
    return cells[static_cast<std::size_t>(pick)];
}

bool BossRules::o_hasFish(GridPoint cell) const {
    return !m_gameEngine->_getEntitiesOnGridByType(cell.x, cell.y, SettingsVO::FISH_CROSS).empty();
}

bool BossRules::_createFishInEmptyGrid(std::int32_t newFishLifes, const std::vector<std::int32_t>& costValues,
                                       std::int32_t costDimensions, bool randomPositionFromSelection,
                                       const CostTable* overrideCostByFishLifes,
                                       const NeighborTable* overrideCostByNeighborsCount) {
    const std::optional<GridPoint> taken = o_take(costValues, costDimensions, true, randomPositionFromSelection,
                                                  overrideCostByFishLifes, overrideCostByNeighborsCount);
    if (!taken) return false;
    const GridPoint cell = *taken;
    m_reserved.insert({cell.x, cell.y});
    const std::int32_t frames =
        std::clamp(m_flightFrames ? m_flightFrames(cell) : MIN_FLIGHT_FRAMES, MIN_FLIGHT_FRAMES, MAX_FLIGHT_FRAMES);
    // The fish lands on the update on which its flight's frames run out.
    o_addTimeOut(frames - 1, [this, cell, newFishLifes] { o_land(cell, newFishLifes); });
    // Announced last, when the reservation and the landing are already in place.
    SIGNAL_FISH_FLIGHT.dispatch(cell, newFishLifes, frames);
    return true;
}

void BossRules::o_land(GridPoint cell, std::int32_t lifes) {
    if (m_disposed) return;
    m_reserved.erase({cell.x, cell.y});
    if (o_hasFish(cell)) {
        // Taken meanwhile: another empty cell, or none.
        const std::optional<GridPoint> other = m_gameEngine->_getRandomEmptyPosition();
        // The substitute is drawn once. If it is another flight's target or holds a cross fish,
        // the new fish is dropped.
        if (other && !m_reserved.contains({other->x, other->y}) && !o_hasFish(*other))
            cell = *other;
        else
            cell = {-1, -1};
    }
    if (cell.x >= 0) {
        auto fish = std::make_shared<FishCrossVO>(lifes, cell.x, cell.y);
        fish->_animationStartType = 1;
        m_gameEngine->_createEntity(fish);
    }
    // Released even when no fish was placed, and after the creation, so the idle report this may
    // cause finds the landing finished.
    _bossCalcuation(false);
}

bool BossRules::_changeFishLife(std::int32_t life, bool releative, bool inCircle, std::int32_t maxTransforms,
                                const std::vector<std::int32_t>& costValues, std::int32_t costDimensions,
                                bool randomPositionFromSelection, const CostTable* overrideCostByFishLifes,
                                const NeighborTable* overrideCostByNeighborsCount) {
    const std::optional<GridPoint> taken = o_take(costValues, costDimensions, false, randomPositionFromSelection,
                                                  overrideCostByFishLifes, overrideCostByNeighborsCount);
    if (!taken) return false;
    const GridPoint cell = *taken;
    o_addTimeOut(CHARGE_FRAMES, [=, this] { o_strike(cell, life, releative, inCircle, maxTransforms); });
    SIGNAL_CHARGE.dispatch(cell);
    return true;
}

void BossRules::o_strike(GridPoint cell, std::int32_t life, bool releative, bool inCircle, std::int32_t maxTransforms) {
    if (m_disposed) return;
    // The fish may have left its cell while the bolt charged: the hold ends at once.
    if (!m_transform || !o_hasFish(cell)) {
        _bossCalcuation(false);
        return;
    }
    // Counted before the call, so a completion reported from within it finds its pending change.
    ++m_pendingChanges;
    m_transform->_createChangeLifes(cell.x, cell.y, maxTransforms, life, releative, inCircle);
}

void BossRules::o_transformCompleted() {
    // With no change of the boss pending, the completion belongs to someone else and must not
    // release a hold.
    if (m_disposed || m_pendingChanges <= 0) return;
    --m_pendingChanges;
    _bossCalcuation(false);
}

void BossRules::_dispose() {
    // The holds go first, while the engine pointer is still set, because _bossCalcuation does
    // nothing without it and the loop would not end. A second call, such as the destructor's,
    // returns here.
    if (m_disposed) return;
    while (m_bossMoves > 0) _bossCalcuation(false);
    m_disposed = true;
    m_timeOuts.clear();
    m_reserved.clear();
    m_pendingChanges = 0;
    m_slots.clear();
    SIGNAL_FISH_FLIGHT.removeAll();
    SIGNAL_CHARGE.removeAll();
    m_gameEngine = nullptr;
    m_gameLogic = nullptr;
    m_transform = nullptr;
}

}  // namespace morvi::engine
