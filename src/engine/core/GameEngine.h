#pragma once
// The rule engine of a level: owns the grid state and one manager per kind
// and per super weapon, and is the single entry for taps, creations,
// removals, hits and the per-frame update. Its move count tells when a tap's
// chain reaction is over. No renderer: views reach it through signals.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/SettingsVO.h"
#include "engine/core/structures/DataStructures.h"
#include "engine/core/structures/GridCost.h"
#include "platform/signals/Signal.h"

namespace morvi::engine {

class EntityManager;
class SuperWeaponManager;

class GameEngine {
public:
    // Uniform values in [0, 1); the game feeds the runtime's random().
    using Random = std::function<double()>;
    using RecordSignal = platform::Signal<const SettingsPtr&>;
    using CostGrid = std::vector<std::vector<GridCost>>;  // [x][y]

    struct GridPoint {
        std::int32_t x = 0;
        std::int32_t y = 0;
        bool operator==(const GridPoint&) const = default;
    };
    // A row of the lifes table of the cost grid.
    struct CostByLifes {
        std::int32_t lifes = 0;
        std::int32_t cost = 1;
        bool lines = true;  // along the fish's four straight lines, else its cell only
    };
    // A row of the neighbours table of the cost grid.
    struct CostByNeighbors {
        std::int32_t neighborsCount = 0;
        std::int32_t cost = 0;
    };

    static const std::vector<CostByLifes> DEFAULT_COST_VALUES_BY_FISHIES;
    static constexpr std::size_t MANAGER_SLOTS = 18;

    // true when the move count leaves 0, false when it returns to 0.
    platform::Signal<bool> SIGNAL_CHANGE_CALCULATING_STATUS;
    // An accepted tap, after the count was raised, before the kind's manager acts.
    RecordSignal SIGNAL_CLICK_ON_ENTITY_BEFORE_REMOVE;
    // An accepted tap, after the manager acted, before the count is lowered.
    RecordSignal SIGNAL_CLICK_ON_ENTITY_AFTER_REMOVE;
    // After every removal made through the engine, after the manager's own signal.
    RecordSignal SIGNAL_REMOVED_ENTITY;

    explicit GameEngine(Random random);
    ~GameEngine();
    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;

    // --- Managers by id ---
    // Null for an id without a manager (12 to 14, a super-weapon slot not filled yet).
    EntityManager* _getManagerEntity(std::int32_t id) const;
    // The manager of 15, 16 or 17; null for a kind manager or an empty slot.
    SuperWeaponManager* _getManagerSuperWeapon(std::int32_t id) const;
    // Fills slot 15, 16 or 17 once; the engine listens to its move requests.
    void _setManagerSuperWeapon(std::int32_t id, std::unique_ptr<SuperWeaponManager> manager);

    // --- Routing to the manager of the record's kind ---
    void _createEntity(const SettingsPtr& record);
    // The manager's removal, then SIGNAL_REMOVED_ENTITY.
    void _removeEntity(const SettingsPtr& record);
    void _refreshStatus(const SettingsPtr& record);
    // `by` (the shot or laser) reached `on`; `on`'s manager decides.
    void _colisionOnBy(const SettingsPtr& on, const SettingsPtr& by);
    // The player's tap. Dropped silently while taps are off, while a move
    // runs, and for a record that is not on the grid (a stale view).
    void _clickOnEntity(const SettingsPtr& record);
    // A plain switch: the last call wins.
    void _activateMouseEvents(bool enabled);

    // --- Level and state ---
    // Count to 0 without a signal (the flag keeps its value), a fresh cost
    // grid of the state's size, and the state becomes current.
    void _setDataStructure(std::unique_ptr<DataStructures> state);
    DataStructures* _getDataStructure() const { return m_dataStructure.get(); }
    // The live list of a cell (empty off the grid or without a state).
    const std::vector<SettingsPtr>& _getEntitiesOnGrid(std::int32_t x, std::int32_t y) const;
    std::vector<SettingsPtr> _getEntitiesOnGridByType(std::int32_t x, std::int32_t y, std::int32_t kind) const;
    // Whether the record stands on the current grid.
    bool _isEntityOnGrid(const SettingsPtr& record) const;
    // Every record through _removeEntity: kinds from 13 down to 0, each list last first.
    void _removeAllEntities();
    void _cleanManagers();
    bool _isEntityInEngine(std::int32_t kind) const;
    bool _isEntityInEngineVector(const std::vector<std::int32_t>& kinds) const;
    // Keeps the record given (the caller passes a copy of a starting record).
    void _addDefaultEntity(const SettingsPtr& record);
    void _clearLevelDefaultDef();
    // The grid still shows its starting lives fish (kind, cell and lives
    // only; with compareIce their ice too).
    bool _isDefaultEntities(bool compareIce = false) const;

    // --- Move count and frame ---
    void _changeCalculatingStatus(bool calculating);
    bool _isCalculating() const { return m_calculating; }
    // The raw count: the holds of taps, hits, shots, weapons and bosses.
    std::int32_t _getTotalCalculating() const { return m_totalCalculating; }
    // One frame: the managers in ascending id order, 0 to 11, then 15 to 17.
    void _update();

    // --- Cell queries (bosses, reward bubbles) ---
    // The cost grid rebuilt in place; the next query overwrites it.
    const CostGrid& _getOnlyLifesColisionGrid(const std::vector<std::int32_t>& kinds, bool ignoreFreeze = true,
                                              const std::vector<CostByLifes>* lifesTable = nullptr,
                                              const std::vector<CostByNeighbors>* neighboursTable = nullptr);
    // Cells row by row from the top, each row from the left.
    std::vector<GridPoint> _getCollisionPositionByCollisionGrid(const CostGrid& grid,
                                                                const std::vector<std::int32_t>* costValues = nullptr,
                                                                bool emptyPosition = true,
                                                                std::int32_t costDimensions = 10000) const;
    std::vector<SettingsPtr> _getOnlyLifesEntityByCongig(const std::vector<std::int32_t>& kinds,
                                                          const std::vector<std::int32_t>* lifes,
                                                          bool ignoreFreeze = true) const;
    // A cell holding nothing, chosen uniformly; none on a full grid.
    std::optional<GridPoint> _getRandomEmptyPosition();

    // --- The injected random source ---
    double _random() { return m_random(); }
    // A uniform whole number in [0, count).
    std::int32_t _randomIndex(std::int32_t count);

protected:
    void _setWaveToGrid(std::int32_t x, std::int32_t y, std::int32_t direction, std::int32_t cost = 1);

private:
    void o_listenTo(EntityManager& manager);
    EntityManager* o_managerOf(const SettingsPtr& record) const;

    std::unique_ptr<DataStructures> m_dataStructure;
    std::array<std::unique_ptr<EntityManager>, MANAGER_SLOTS> m_managers;
    std::int32_t m_totalCalculating = 0;
    bool m_calculating = false;
    bool m_enabledMouseEvents = true;
    CostGrid m_grid;
    std::vector<std::int32_t> m_emptyPosition;
    std::vector<SettingsPtr> m_defaultEntities;
    Random m_random;
};

}  // namespace morvi::engine
