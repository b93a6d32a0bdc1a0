/*
 * Routes each change of a level's pieces to the manager of the piece's kind and keeps the count
 * that tells whether the level is busy. The manager is found by the record's _id, while the pieces
 * lie in the data structure, which must be set before there is anything to play. Managers raise
 * and lower the busy count through their signals, and listeners hear only its changes between busy
 * and idle. For choosing cells, the cost grid scores each one by the fish whose lines cross it,
 * and the selection turns those scores into an ordered list.
 */
#include "engine/core/GameEngine.h"

#include <algorithm>
#include <type_traits>

#include "engine/core/DispatchIfHeard.h"
#include "engine/core/managers/BigFishImplosionManager.h"
#include "engine/core/managers/FishBlackHoleManager.h"
#include "engine/core/managers/FishBombCrossDiagonalManager.h"
#include "engine/core/managers/FishBombCrossManager.h"
#include "engine/core/managers/FishCrossDiagonalManager.h"
#include "engine/core/managers/FishCrossManager.h"
#include "engine/core/managers/FishDirectlyManager.h"
#include "engine/core/managers/FishLaserCrossDiagonalManager.h"
#include "engine/core/managers/FishLaserCrossManager.h"
#include "engine/core/managers/FishRockManager.h"
#include "engine/core/managers/FishShotManager.h"
#include "engine/core/managers/Release4TimeBombManager.h"
#include "engine/core/managers/SuperWeaponManager.h"
#include "engine/core/vo/FishLifesVO.h"
#include "foundation/Constants.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::engine {

namespace {

// The lookup hands out a reference, so its empty answer needs a list that outlives the call.
const std::vector<SettingsPtr> kNoRecords;

// Whether a manager class declares its own per-frame work.
template <class Manager>
constexpr bool hasFrameWork = !std::is_same_v<decltype(&Manager::_update), void (BasicManager::*)()>;

// The managers in ascending id order, 0 to 11 and then 15 to 17, leaving out
// the kind managers whose update is the empty base one (checked here, so a
// kind that gains per-frame work cannot be forgotten). The time bomb comes
// after the shots, so the shots of its burst start counting on the next frame.
constexpr std::array<std::int32_t, 5> kUpdateOrder = {3, 10, 15, 16, 17};
// An inherited _update keeps BasicManager in its pointer type, which is how the test tells it from
// a manager's own. If a manager moves from one group to the other the build stops, and
// kUpdateOrder has to follow.
static_assert(hasFrameWork<FishShotManager> && hasFrameWork<Release4TimeBombManager>);
static_assert(!hasFrameWork<FishCrossManager> && !hasFrameWork<FishCrossDiagonalManager> &&
              !hasFrameWork<FishDirectlyManager> && !hasFrameWork<FishRockManager> &&
              !hasFrameWork<FishBombCrossManager> && !hasFrameWork<FishBombCrossDiagonalManager> &&
              !hasFrameWork<FishLaserCrossManager> && !hasFrameWork<FishLaserCrossDiagonalManager> &&
              !hasFrameWork<BigFishImplosionManager> && !hasFrameWork<FishBlackHoleManager>);

bool isSuperWeaponId(std::int32_t id) {
    return id == BasicManager::SUPERWEAPON_TRANSFORM || id == BasicManager::SUPERWEAPON_IMPLOSION ||
           id == BasicManager::BOSS_TRANSFORM;
}

}  // namespace

// These entries match the fallback for lives missing from a table: cost 1, sent along the lines.
// By default a cell's cost is thus the number of fish whose lines reach it, with a fish on the
// cell itself counted once.
const std::vector<GameEngine::CostByLifes> GameEngine::DEFAULT_COST_VALUES_BY_FISHIES = {
    {4, 1, true}, {3, 1, true}, {2, 1, true}, {1, 1, true}};

GameEngine::GameEngine(Random random) : m_random(std::move(random)) {
    // The member is tested, since the parameter has been moved from.
    if (!m_random) throw platform::IllegalOperationError("GameEngine needs a random source");
    // The index has to equal the _id of the records a manager handles, because o_managerOf uses
    // that id as the index.
    m_managers[0] = std::make_unique<FishCrossManager>(*this);
    m_managers[1] = std::make_unique<FishCrossDiagonalManager>(*this);
    m_managers[2] = std::make_unique<FishDirectlyManager>(*this);
    m_managers[3] = std::make_unique<FishShotManager>(*this);
    m_managers[4] = std::make_unique<FishRockManager>(*this);
    m_managers[5] = std::make_unique<FishBombCrossManager>(*this);
    m_managers[6] = std::make_unique<FishBombCrossDiagonalManager>(*this);
    m_managers[7] = std::make_unique<FishLaserCrossManager>(*this);
    m_managers[8] = std::make_unique<FishLaserCrossDiagonalManager>(*this);
    m_managers[9] = std::make_unique<BigFishImplosionManager>(*this);
    m_managers[10] = std::make_unique<Release4TimeBombManager>(*this);
    m_managers[11] = std::make_unique<FishBlackHoleManager>(*this);
    // Slots 15 to 17 (the two super weapons and the bosses' life change) are
    // filled through _setManagerSuperWeapon.
    for (auto& manager : m_managers)
        if (manager) o_listenTo(*manager);
}

GameEngine::~GameEngine() = default;

void GameEngine::o_listenTo(EntityManager& manager) {
    // Each report moves the shared count by one, so a manager must pair every true with a false.
    // The slot captures this, which ties it to the engine's address.
    manager.SIGNAL_CHANGE_CALCULATING_STATUS.add([this](bool calculating) { _changeCalculatingStatus(calculating); });
}

EntityManager* GameEngine::_getManagerEntity(std::int32_t id) const {
    // A bad id and an unfilled slot both give null; o_managerOf turns that into an exception.
    if (id < 0 || id >= static_cast<std::int32_t>(MANAGER_SLOTS)) return nullptr;
    return m_managers[static_cast<std::size_t>(id)].get();
}

SuperWeaponManager* GameEngine::_getManagerSuperWeapon(std::int32_t id) const {
    if (!isSuperWeaponId(id)) return nullptr;
    // The cast needs no check at run time: these slots are filled only by _setManagerSuperWeapon,
    // which takes no other type.
    return static_cast<SuperWeaponManager*>(m_managers[static_cast<std::size_t>(id)].get());
}

void GameEngine::_setManagerSuperWeapon(std::int32_t id, std::unique_ptr<SuperWeaponManager> manager) {
    if (!isSuperWeaponId(id)) throw platform::IllegalOperationError("super-weapon managers take ids 15 to 17");
    if (!manager) throw platform::IllegalOperationError("no super-weapon manager given");
    auto& slot = m_managers[static_cast<std::size_t>(id)];
    if (slot) throw platform::IllegalOperationError("super-weapon slot already filled");
    // Connected before the move, which leaves the parameter null.
    o_listenTo(*manager);
    slot = std::move(manager);
}

EntityManager* GameEngine::o_managerOf(const SettingsPtr& record) const {
    EntityManager* manager = record ? _getManagerEntity(record->_id) : nullptr;
    if (!manager) throw platform::IllegalOperationError("no manager for this kind");
    return manager;
}

void GameEngine::_createEntity(const SettingsPtr& record) {
    const SettingsPtr keep = record;
    o_managerOf(keep)->_createEntity(keep);
}

void GameEngine::_removeEntity(const SettingsPtr& record) {
    // Held: the record given may be an entry of a list the removal erases.
    const SettingsPtr keep = record;
    o_managerOf(keep)->_removeEntity(keep);
    // Sent once the manager has finished; the held copy keeps the record alive for the listeners.
    dispatchIfHeard(SIGNAL_REMOVED_ENTITY, keep);
}

void GameEngine::_refreshStatus(const SettingsPtr& record) {
    const SettingsPtr keep = record;
    o_managerOf(keep)->_refreshStatus(keep);
}

void GameEngine::_colisionOnBy(const SettingsPtr& on, const SettingsPtr& by) {
    // Both are held, so they outlive whatever the hit does to the lists they came from.
    const SettingsPtr keepOn = on;
    const SettingsPtr keepBy = by;
    o_managerOf(keepOn)->_colisionOnBy(keepOn, keepBy);
}

void GameEngine::_clickOnEntity(const SettingsPtr& record) {
    if (!m_enabledMouseEvents) return;
    // A tap during a running move is dropped, not queued, unless the constant allows it.
    if (m_calculating && !foundation::Constants::_CAN_CLICK_IN_CALCULATING) return;
    // A tap on a piece that has already gone would burst it a second time.
    if (!_isEntityOnGrid(record)) return;
    const SettingsPtr keep = record;
    // Looked up before the hold is taken: a kind without a manager throws, and the count would
    // then stay raised.
    EntityManager* manager = o_managerOf(keep);
    // The tap's own hold spans both signals. Without it, work that starts and ends inside the
    // manager's call would report idle before the listeners to the second signal had run.
    _changeCalculatingStatus(true);
    dispatchIfHeard(SIGNAL_CLICK_ON_ENTITY_BEFORE_REMOVE, keep);
    manager->_clickOnEntity(keep);
    dispatchIfHeard(SIGNAL_CLICK_ON_ENTITY_AFTER_REMOVE, keep);
    // If a manager still holds the count, the engine stays busy, and the idle signal comes with
    // the last release.
    _changeCalculatingStatus(false);
}

void GameEngine::_activateMouseEvents(bool enabled) { m_enabledMouseEvents = enabled; }

void GameEngine::_setDataStructure(std::unique_ptr<DataStructures> state) {
    m_totalCalculating = 0;
    const std::int32_t width = state ? state->_getTileGraph()._widthGraph : 0;
    const std::int32_t height = state ? state->_getTileGraph()._heightGraph : 0;
    // Sized once per level and refilled by every cost run. A null state gives a grid without
    // cells.
    m_grid.assign(static_cast<std::size_t>(width), std::vector<GridCost>(static_cast<std::size_t>(height)));
    m_emptyPosition.clear();
    // Room for every cell, so drawing a random empty one does not allocate.
    m_emptyPosition.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    m_dataStructure = std::move(state);
}

// The reference leads into the node's own list, so a loop over it must not add or remove pieces on
// that cell.
const std::vector<SettingsPtr>& GameEngine::_getEntitiesOnGrid(std::int32_t x, std::int32_t y) const {
    if (!m_dataStructure) return kNoRecords;
    const TileNode* node = m_dataStructure->_getTileGraph()._getNode(x, y);
    return node ? node->_entities : kNoRecords;
}

std::vector<SettingsPtr> GameEngine::_getEntitiesOnGridByType(std::int32_t x, std::int32_t y,
                                                              std::int32_t kind) const {
    // A separate list, so the caller may remove the records while walking it.
    std::vector<SettingsPtr> list;
    for (const SettingsPtr& record : _getEntitiesOnGrid(x, y))
        if (record->_id == kind) list.push_back(record);
    return list;
}

bool GameEngine::_isEntityOnGrid(const SettingsPtr& record) const {
    return record && m_dataStructure && m_dataStructure->_contains(*record);
}

void GameEngine::_removeAllEntities() {
    if (!m_dataStructure) return;
    // The test comes before the decrement, so the unsigned index reaches 0 without wrapping.
    for (std::size_t kind = DataStructures::KIND_LISTS; kind-- > 0;) {
        const auto& list = m_dataStructure->_getAllEntities()[kind];
        for (std::size_t i = list.size(); i > 0; --i) {
            // One removal may take several records off the list, so the index is pulled back to
            // the new end. With i at 5 and two records left, i becomes 2 and entry 1 is next.
            if (i > list.size()) i = list.size();
            if (i == 0) break;
            const SettingsPtr record = list[i - 1];
            if (_getManagerEntity(record->_id)) {
                _removeEntity(record);
            } else {
                // A kind without a manager cannot be on the grid through the
                // engine; take it off all the same.
                m_dataStructure->_remove(record);
            }
        }
    }
}

void GameEngine::_cleanManagers() {
    for (auto& manager : m_managers)
        if (manager) manager->_clean();
}

bool GameEngine::_isEntityInEngine(std::int32_t kind) const {
    return m_dataStructure && !m_dataStructure->_getEntitiesByType(kind).empty();
}

bool GameEngine::_isEntityInEngineVector(const std::vector<std::int32_t>& kinds) const {
    return std::any_of(kinds.begin(), kinds.end(), [this](std::int32_t kind) { return _isEntityInEngine(kind); });
}

// Keeps the pointer, not a copy of the record. A record that also plays on the grid would later be
// compared with itself and seem unchanged.
void GameEngine::_addDefaultEntity(const SettingsPtr& record) { m_defaultEntities.push_back(record); }

void GameEngine::_clearLevelDefaultDef() { m_defaultEntities.clear(); }

// Asks whether every start piece still has its kind on its start cell with the same lives. Pieces
// of other kinds or on other cells are not noticed, and with no start pieces the answer is true.
bool GameEngine::_isDefaultEntities(bool compareIce) const {
    for (const SettingsPtr& start : m_defaultEntities) {
        const auto* startFish = dynamic_cast<const FishLifesVO*>(start.get());
        bool found = false;
        for (const SettingsPtr& record : _getEntitiesOnGrid(start->_xGrid, start->_yGrid)) {
            if (record->_id != start->_id) continue;
            found = true;
            const auto* fish = dynamic_cast<const FishLifesVO*>(record.get());
            // Every record of the kind on the cell has to match, not just one, and both sides must
            // carry lives.
            if (!startFish || !fish || fish->_lifes != startFish->_lifes) return false;
            if (compareIce && fish->_freeze != startFish->_freeze) return false;
        }
        if (!found) return false;
    }
    return true;
}

// Holds may overlap. Two of them take the count through 1, 2, 1 and 0, which gives one busy signal
// at the first step and one idle signal at the last.
void GameEngine::_changeCalculatingStatus(bool calculating) {
    m_totalCalculating += calculating ? 1 : -1;
    if (m_totalCalculating != 0 && !m_calculating) {
        m_calculating = true;
        dispatchIfHeard(SIGNAL_CHANGE_CALCULATING_STATUS, true);
    } else if (m_totalCalculating == 0 && m_calculating) {
        // Cleared before the signal, so a listener that takes a new hold while hearing it, as a
        // boss's turn does, raises a fresh busy signal.
        m_calculating = false;
        dispatchIfHeard(SIGNAL_CHANGE_CALCULATING_STATUS, false);
    }
}

void GameEngine::_update() {
    if (!m_dataStructure) return;
    // A super-weapon slot may be unfilled and is then passed over.
    for (std::int32_t id : kUpdateOrder)
        if (EntityManager* manager = m_managers[static_cast<std::size_t>(id)].get()) manager->_update();
}

// Clears the grid and adds the neighbour costs first, then lets each fish of the given kinds add
// its own. The result is the engine's one shared grid, which the next call overwrites, so it must
// be read before then. Empty here means without a fish of the given kinds.
const GameEngine::CostGrid& GameEngine::_getOnlyLifesColisionGrid(const std::vector<std::int32_t>& kinds,
                                                                 bool ignoreFreeze,
                                                                 const std::vector<CostByLifes>* lifesTable,
                                                                 const std::vector<CostByNeighbors>* neighboursTable) {
    if (!m_dataStructure) return m_grid;
    const TileGraph& graph = m_dataStructure->_getTileGraph();
    for (std::size_t x = 0; x < m_grid.size(); ++x)
        for (std::size_t y = 0; y < m_grid[x].size(); ++y) {
            GridCost& cell = m_grid[x][y];
            cell._empty = true;
            cell._cost = 0;
            const TileNode* node = graph._getNode(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
            cell._neighborsCount = node ? node->_neighborsCount : 0;
            // Entries for the same neighbour count add up, whereas in the lives table below the
            // last match wins.
            if (neighboursTable)
                for (const CostByNeighbors& entry : *neighboursTable)
                    if (entry.neighborsCount == cell._neighborsCount) cell._cost += entry.cost;
        }
    const std::vector<CostByLifes>& table = lifesTable ? *lifesTable : DEFAULT_COST_VALUES_BY_FISHIES;
    for (std::int32_t kind : kinds)
        for (const SettingsPtr& record : m_dataStructure->_getEntitiesByType(kind)) {
            const auto* fish = dynamic_cast<const FishLifesVO*>(record.get());
            if (!fish) continue;
            // The values for a fish whose lives the table does not list.
            std::int32_t cost = 1;
            bool lines = true;
            for (const CostByLifes& entry : table)
                if (entry.lifes == fish->_lifes) {
                    cost = entry.cost;
                    lines = entry.lines;
                }
            // A frozen fish left out adds no cost, and its cell stays marked empty.
            if (ignoreFreeze && fish->_freeze) continue;
            if (lines) {
                // The four calls each start on the fish's own cell, and only the first one charges
                // it.
                for (std::int32_t direction : {0, 4, 6, 2}) _setWaveToGrid(fish->_xGrid, fish->_yGrid, direction, cost);
            } else {
                _setWaveToGrid(fish->_xGrid, fish->_yGrid, -1, cost);
            }
        }
    return m_grid;
}

// Charges the fish's own cell and then every cell along the direction, right through other fish.
// Passing costs leave _empty alone, so a fish handled later still pays for its own cell: two fish
// of cost 1 on one line both end at 2, as do the cells between them. A second record on the same
// cell adds nothing to that cell.
void GameEngine::_setWaveToGrid(std::int32_t x, std::int32_t y, std::int32_t direction, std::int32_t cost) {
    if (x < 0 || y < 0 || static_cast<std::size_t>(x) >= m_grid.size() ||
        static_cast<std::size_t>(y) >= m_grid[static_cast<std::size_t>(x)].size())
        return;
    GridCost& own = m_grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    // A fish's own cell takes its cost once, not once per line.
    if (own._empty) {
        own._empty = false;
        own._cost += cost;
    }
    // Direction -1 means the own cell only. A cost of 0 stops here too, but the cell has already
    // been marked as taken.
    if (direction == -1 || cost == 0 || !m_dataStructure) return;
    const TileNode* node = m_dataStructure->_getTileGraph()._getNode(x, y);
    for (const TileNode* next = node ? node->_getNeibor(direction) : nullptr; next; next = next->_getNeibor(direction))
        m_grid[static_cast<std::size_t>(next->_x)][static_cast<std::size_t>(next->_y)]._cost += cost;
}

std::vector<GameEngine::GridPoint> GameEngine::_getCollisionPositionByCollisionGrid(
    const CostGrid& grid, const std::vector<std::int32_t>* costValues, bool emptyPosition,
    std::int32_t costDimensions) const {
    std::vector<GridPoint> result;
    const std::size_t width = grid.size();
    const std::size_t height = width ? grid[0].size() : 0;
    auto visit = [&](auto&& take) {
        // Row by row, which fixes the order of equal-cost cells; a caller that takes the first
        // entry depends on it.
        for (std::size_t y = 0; y < height; ++y)
            for (std::size_t x = 0; x < width; ++x)
                if (y < grid[x].size() && take(grid[x][y]))
                    result.push_back({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
    };
    // Without a cost list only the emptiness counts, and costDimensions plays no part.
    if (!costValues) {
        visit([emptyPosition](const GridCost& cell) { return cell._empty == emptyPosition; });
        return result;
    }
    // The budget counts costs that matched, not cells or list entries. With the costs 0, 1 and 2,
    // a budget of 2 and no cell of cost 1, the cells of cost 0 come first and those of cost 2
    // follow.
    for (std::int32_t value : *costValues) {
        if (costDimensions <= 0) return result;
        const std::size_t before = result.size();
        visit([emptyPosition, value](const GridCost& cell) {
            return cell._cost == value && cell._empty == emptyPosition;
        });
        if (result.size() > before) --costDimensions;
    }
    return result;
}

std::vector<SettingsPtr> GameEngine::_getOnlyLifesEntityByCongig(const std::vector<std::int32_t>& kinds,
                                                                 const std::vector<std::int32_t>* lifes,
                                                                 bool ignoreFreeze) const {
    std::vector<SettingsPtr> result;
    if (!m_dataStructure) return result;
    for (std::int32_t kind : kinds)
        for (const SettingsPtr& record : m_dataStructure->_getEntitiesByType(kind)) {
            const auto* fish = dynamic_cast<const FishLifesVO*>(record.get());
            if (!fish || (ignoreFreeze && fish->_freeze)) continue;
            // A null list accepts any number of lives, while an empty one accepts none.
            if (!lifes) {
                result.push_back(record);
                continue;
            }
            // A number listed twice adds the fish twice.
            for (std::int32_t entry : *lifes)
                if (entry == fish->_lifes) result.push_back(record);
        }
    return result;
}

std::optional<GameEngine::GridPoint> GameEngine::_getRandomEmptyPosition() {
    if (!m_dataStructure) return std::nullopt;
    const TileGraph& graph = m_dataStructure->_getTileGraph();
    m_emptyPosition.clear();
    // Empty means no record of any kind here, which is stricter than the cost grid. A cell is
    // packed as one number: at a height of 10, column 3 and row 7 give 37, which the division and
    // remainder below take apart again.
    for (std::int32_t x = 0; x < graph._widthGraph; ++x)
        for (std::int32_t y = 0; y < graph._heightGraph; ++y)
            if (graph._getNode(x, y)->_entities.empty()) m_emptyPosition.push_back(x * graph._heightGraph + y);
    if (m_emptyPosition.empty()) return std::nullopt;
    const std::int32_t cell = m_emptyPosition[static_cast<std::size_t>(
        _randomIndex(static_cast<std::int32_t>(m_emptyPosition.size())))];
    return GridPoint{cell / graph._heightGraph, cell % graph._heightGraph};
}

std::int32_t GameEngine::_randomIndex(std::int32_t count) {
    // Returns without drawing, so a seeded source keeps its place in the sequence.
    if (count <= 0) return 0;
    const double value = m_random();
    // Guards against a source that strays out of [0, 1).
    if (!(value > 0)) return 0;
    // Truncation maps equal shares of the range to each index: with a count of 4, 0.5 gives 2. A
    // value of 1.0 would give 4 and is held at 3; a value that is not a number has already
    // returned 0, as it fails the comparison above.
    return static_cast<std::int32_t>(std::min(value * count, static_cast<double>(count - 1)));
}

}  // namespace morvi::engine
