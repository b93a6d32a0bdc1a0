// Whole moves of the rules engine on a busy 6 x 6 level: the grid is built
// from the level, one tap bursts most of it through several generations of
// shots, and the frames run until the move is over. Single thread, no views.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "engine/core/GameEngine.h"
#include "engine/core/level/LevelFile.h"
#include "engine/core/managers/EntityManager.h"

namespace {

using morvi::engine::GameEngine;
using morvi::engine::LevelFile;
using morvi::engine::SettingsPtr;

// Cross fish of one and two lives, two mines, a directed fish, a laser, a
// bomb, a rock and a black hole. The tap at (0, 0) bursts 20 or more fish.
const char* const kBusyLevel = R"(<level gridX="6" gridY="6" lifes="3">
  <settings id="0" gridX="0" gridY="0" lifes="1"/><settings id="0" gridX="1" gridY="0" lifes="1"/>
  <settings id="1" gridX="2" gridY="0" lifes="1"/><settings id="0" gridX="3" gridY="0" lifes="2"/>
  <settings id="0" gridX="4" gridY="0" lifes="1"/><settings id="0" gridX="5" gridY="0" lifes="2"/>
  <settings id="0" gridX="0" gridY="1" lifes="2"/><settings id="0" gridX="1" gridY="1" lifes="1"/>
  <settings id="0" gridX="2" gridY="1" lifes="2"/><settings id="5" gridX="3" gridY="1" lifes="2"/>
  <settings id="0" gridX="4" gridY="1" lifes="1"/><settings id="0" gridX="5" gridY="1" lifes="1"/>
  <settings id="2" gridX="0" gridY="2" lifes="1" move="3"/><settings id="0" gridX="1" gridY="2" lifes="2"/>
  <settings id="0" gridX="2" gridY="2" lifes="1"/><settings id="0" gridX="3" gridY="2" lifes="1"/>
  <settings id="7" gridX="4" gridY="2" lifes="2"/><settings id="0" gridX="5" gridY="2" lifes="1"/>
  <settings id="0" gridX="0" gridY="3" lifes="1"/><settings id="1" gridX="1" gridY="3" lifes="2"/>
  <settings id="0" gridX="2" gridY="3" lifes="2"/><settings id="0" gridX="3" gridY="3" lifes="1"/>
  <settings id="0" gridX="4" gridY="3" lifes="1"/><settings id="4" gridX="5" gridY="3"/>
  <settings id="0" gridX="0" gridY="4" lifes="2"/><settings id="0" gridX="1" gridY="4" lifes="1"/>
  <settings id="0" gridX="2" gridY="4" lifes="1"/><settings id="0" gridX="3" gridY="4" lifes="2"/>
  <settings id="0" gridX="4" gridY="4" lifes="1"/><settings id="0" gridX="5" gridY="4" lifes="1"/>
  <settings id="0" gridX="0" gridY="5" lifes="1"/><settings id="0" gridX="1" gridY="5" lifes="2"/>
  <settings id="11" gridX="2" gridY="5" createLifes="1"/><settings id="0" gridX="3" gridY="5" lifes="1"/>
  <settings id="0" gridX="4" gridY="5" lifes="2"/><settings id="0" gridX="5" gridY="5" lifes="1"/>
</level>)";

struct MoveStats {
    std::int64_t bursts = 0;
    std::int64_t shots = 0;
    std::int64_t frames = 0;
};

// Builds the grid, taps (0, 0) and runs the frames until the move is over.
std::int64_t playMove(GameEngine& engine, const LevelFile& level) {
    engine._removeAllEntities();
    engine._cleanManagers();
    level._createIn(engine);
    engine._clickOnEntity(engine._getEntitiesOnGrid(0, 0).front());
    std::int64_t frames = 0;
    while (engine._isCalculating()) {
        engine._update();
        ++frames;
    }
    return frames;
}

void BM_WholeMove(benchmark::State& state) {
    std::mt19937 generator(7);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    GameEngine engine([&] { return uniform(generator); });
    const LevelFile level = LevelFile::_readText(kBusyLevel, "busy.xml");
    if (!level._valid) {
        state.SkipWithError(level._error.c_str());
        return;
    }

    // One counted move to describe the workload.
    MoveStats stats;
    for (std::int32_t kind : {0, 1, 2})
        engine._getManagerEntity(kind)->SIGNAL_ENTITY_DESTROY_IN_ENGINE.add(
            [&stats](const SettingsPtr&, bool, bool) { ++stats.bursts; });
    engine._getManagerEntity(3)->SIGNAL_ENTITY_CREATED.add([&stats](const SettingsPtr&) { ++stats.shots; });
    stats.frames = playMove(engine, level);
    if (stats.bursts < 20) {
        state.SkipWithError("the busy level bursts fewer than 20 fish");
        return;
    }
    for (std::int32_t kind : {0, 1, 2}) engine._getManagerEntity(kind)->SIGNAL_ENTITY_DESTROY_IN_ENGINE.removeAll();
    engine._getManagerEntity(3)->SIGNAL_ENTITY_CREATED.removeAll();

    std::int64_t frames = 0;
    for (auto _ : state) {
        frames += playMove(engine, level);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());  // items: whole moves
    state.counters["bursts"] = static_cast<double>(stats.bursts);
    state.counters["shots"] = static_cast<double>(stats.shots);
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(frames),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The baseline: building and clearing the same grid without a move.
void BM_GridSetUp(benchmark::State& state) {
    GameEngine engine([] { return 0.5; });
    const LevelFile level = LevelFile::_readText(kBusyLevel, "busy.xml");
    for (auto _ : state) {
        engine._removeAllEntities();
        engine._cleanManagers();
        level._createIn(engine);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_WholeMove);
BENCHMARK(BM_GridSetUp);

}  // namespace
