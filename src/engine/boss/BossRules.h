#pragma once
// What a boss does to the grid, as the game and the tools run it beside the
// rule engine: after a move of the player it may take a turn, holding the
// engine busy until its action has landed, either a new fish flown onto an
// empty cell or a bolt that adds lives through the life-change manager (17).
// No pictures: the game's boss shows the flights and bolts these signals
// announce. Which of the selected cells a turn takes, and how long a new
// fish flies, come from the owner: the game's runtime and character, or a
// tool's seeded source or its enumeration of every branch.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/GameEngine.h"
#include "platform/signals/ConnectionList.h"
#include "platform/signals/Signal.h"

namespace morvi::engine {

class BossTransformMediator;
class GameLogicClassic;

class BossRules {
public:
    using GridPoint = GameEngine::GridPoint;
    using CostTable = std::vector<GameEngine::CostByLifes>;
    using NeighborTable = std::vector<GameEngine::CostByNeighbors>;
    // Which of `count` selected cells the turn takes, in [0, count).
    using Pick = std::function<std::int32_t(std::int32_t count)>;
    // The frames a new fish flies to the cell; kept within the flight's bounds.
    using FlightFrames = std::function<std::int32_t(GridPoint cell)>;

    static constexpr std::int32_t MIN_FLIGHT_FRAMES = 20;
    static constexpr std::int32_t MAX_FLIGHT_FRAMES = 35;
    // From the start of a bolt's charge to its strike.
    static constexpr std::int32_t CHARGE_FRAMES = 20;

    // (cell, lives, frames): a new fish starts its flight; it lands when the frames have run.
    platform::Signal<GridPoint, std::int32_t, std::int32_t> SIGNAL_FISH_FLIGHT;
    // A bolt starts charging towards the fish on the cell; it strikes CHARGE_FRAMES later.
    platform::Signal<GridPoint> SIGNAL_CHARGE;

    // The taps given on the level and the least taps left for "ach1" to "ach4".
    struct Grades {
        std::int32_t lifesInLevel = 0;
        std::int32_t ach1 = 0;
        std::int32_t ach2 = 0;
        std::int32_t ach3 = 0;
        std::int32_t ach4 = 0;
    };

    explicit BossRules(const Grades& grades);
    virtual ~BossRules();
    BossRules(const BossRules&) = delete;
    BossRules& operator=(const BossRules&) = delete;

    // Listens to the engine's move count from now on, so after every listener
    // already there. With a level play a result ends the turns and holds its
    // checks; without one (the tools judge a move themselves) turns go on.
    void _init(GameEngine& gameEngine, GameLogicClassic* gameLogic, Pick pick, FlightFrames flightFrames);
    // One frame of the boss's timeouts.
    void _update();
    // Releases every hold, drops the timeouts and stops listening; later calls do nothing.
    void _dispose();

    std::int32_t _getLifesInLevel() const { return m_grades.lifesInLevel; }
    std::int32_t _getAch1() const { return m_grades.ach1; }
    std::int32_t _getAch2() const { return m_grades.ach2; }
    std::int32_t _getAch3() const { return m_grades.ach3; }
    std::int32_t _getAch4() const { return m_grades.ach4; }

    // The holds the boss has on the engine's move count.
    std::int32_t _getBossMoves() const { return m_bossMoves; }
    // No hold and nothing waiting: the boss acts again only after a move.
    bool _isIdle() const { return m_bossMoves == 0 && m_timeOuts.empty(); }
    // The turn counters as one number: a fresh boss given it takes the same
    // turns from here on. Read while the boss is idle.
    virtual std::int32_t _getTurnState() const { return 0; }
    virtual void _setTurnState(std::int32_t) {}

protected:
    // The turn; `calculating` is the engine's busy flag.
    virtual void _changeCalcStatus(bool calculating) = 0;
    // The trigger of every turn: a move has ended, a cross fish or diagonal
    // bomb is left, the boss has no hold and the attempt has no result yet.
    bool o_isQualifyingMoveEnd(bool calculating) const;
    // Runs the call on the (delay + 1)-th update from now; of those due on
    // one update, the one added last runs first.
    void o_addTimeOut(std::int32_t delay, std::function<void()> call);

    void _bossCalcuation(bool calculating);
    bool _createFishInEmptyGrid(std::int32_t newFishLifes, const std::vector<std::int32_t>& costValues,
                                std::int32_t costDimensions, bool randomPositionFromSelection,
                                const CostTable* overrideCostByFishLifes = nullptr,
                                const NeighborTable* overrideCostByNeighborsCount = nullptr);
    bool _changeFishLife(std::int32_t life, bool releative, bool inCircle, std::int32_t maxTransforms,
                         const std::vector<std::int32_t>& costValues, std::int32_t costDimensions,
                         bool randomPositionFromSelection, const CostTable* overrideCostByFishLifes = nullptr,
                         const NeighborTable* overrideCostByNeighborsCount = nullptr);

    std::int32_t m_bossMoves = 0;
    std::vector<std::int32_t> PRIORITY_BAD_POSITIONS;
    std::vector<std::int32_t> PRIORITY_BEST_POSITIONS;

private:
    struct TimeOut {
        std::int32_t due = 0;
        std::function<void()> call;
    };

    // The cell a grid action takes (empty ones for a new fish, a fish's for a
    // bolt) and the hold for it; none when no cell fits.
    std::optional<GridPoint> o_take(const std::vector<std::int32_t>& costValues, std::int32_t costDimensions,
                                    bool empty, bool random, const CostTable* lifes, const NeighborTable* neighbours);
    bool o_hasFish(GridPoint cell) const;
    void o_land(GridPoint cell, std::int32_t lifes);
    void o_strike(GridPoint cell, std::int32_t life, bool releative, bool inCircle, std::int32_t maxTransforms);
    void o_transformCompleted();

    Grades m_grades;
    GameEngine* m_gameEngine = nullptr;
    GameLogicClassic* m_gameLogic = nullptr;
    BossTransformMediator* m_transform = nullptr;
    Pick m_pick;
    FlightFrames m_flightFrames;
    bool m_disposed = false;
    bool m_resultReported = false;
    std::int32_t m_pendingChanges = 0;  // life changes started on manager 17 and not completed
    std::set<std::pair<std::int32_t, std::int32_t>> m_reserved;  // target cells of fish in flight
    std::int32_t m_clock = 0;
    std::vector<TimeOut> m_timeOuts;
    platform::ConnectionList m_slots;
};

}  // namespace morvi::engine
