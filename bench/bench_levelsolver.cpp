// The level solver on shipped levels: one tap played on a fresh grid (the
// baseline), then whole exhaustive solves of an early, a middle and a last
// level, and the whole tree on the cores the process is given
// (taskset -c 0-3 bench_levelsolver: four). Compare a solve's time with the
// baseline's: it is about its "taps" counter times one tap.

#include <benchmark/benchmark.h>
#include <sched.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/level/LevelFile.h"
#include "engine/simulation/LevelSimulation.h"
#include "levelgen/LevelGenerator.h"
#include "levelgen/LevelPlan.h"
#include "levelgen/LevelSolver.h"
#include "levelgen/LevelTreeWriter.h"
#include "levelgen/ShotSpeedLease.h"

namespace {

using morvi::engine::LevelFile;
using morvi::levelgen::LevelGenerator;
using morvi::levelgen::LevelPlan;
using morvi::levelgen::LevelSolver;
using morvi::levelgen::LevelTreeWriter;
using morvi::levelgen::MoveRunner;

LevelFile shipped(std::int32_t world, std::int32_t index) {
    return LevelFile::_readFile(LevelTreeWriter::_levelPath(MORVI_LEVELS_DIR, world, index).string());
}

void BM_OneTap(benchmark::State& state) {
    const LevelFile level = shipped(5, 89);
    if (!level._valid) return state.SkipWithError(level._error.c_str());
    const morvi::levelgen::ShotSpeedLease speed(11);
    const auto cells = MoveRunner::_tapCells(level._gridX, level._gridY, level._settings);
    std::size_t next = 0;
    for (auto _ : state) {
        const auto move = MoveRunner::_tap(level._gridX, level._gridY, level._settings, cells[next++ % cells.size()]);
        benchmark::DoNotOptimize(move.score);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SolveLevel(benchmark::State& state) {
    const auto world = static_cast<std::int32_t>(state.range(0));
    const auto index = static_cast<std::int32_t>(state.range(1));
    const LevelFile level = shipped(world, index);
    if (!level._valid) return state.SkipWithError(level._error.c_str());
    const LevelPlan plan = LevelPlan::_forSlot(world, index);
    const std::int32_t taps = LevelGenerator::_playTaps(plan._levelId(), level._lifes);
    std::size_t moves = 0;
    for (auto _ : state) {
        const LevelSolver::Solution solution = LevelSolver::_solve(level, taps, plan.shotSpeed);
        moves = solution.moves;
        benchmark::DoNotOptimize(solution.bestScore);
    }
    state.counters["taps"] = static_cast<double>(moves);
}

// The cores this process may run on (taskset, a container's limit), else the machine's.
unsigned usableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return static_cast<unsigned>(CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

// What the tree check costs: every shipped level solved, one thread on each
// core the process is given.
void BM_SolveTree(benchmark::State& state) {
    std::vector<std::pair<LevelPlan, LevelFile>> levels;
    for (std::int32_t world = 0; world < LevelPlan::WORLDS; ++world)
        for (std::int32_t index = 0; index < LevelPlan::LEVELS_PER_WORLD[static_cast<std::size_t>(world)]; ++index)
            levels.emplace_back(LevelPlan::_forSlot(world, index), shipped(world, index));
    const unsigned threads = usableCores();
    for (auto _ : state) {
        std::atomic<std::size_t> next{0};
        std::vector<std::thread> workers;
        for (unsigned t = 0; t < threads; ++t)
            workers.emplace_back([&] {
                for (std::size_t k = next++; k < levels.size(); k = next++) {
                    const auto& [plan, level] = levels[k];
                    if (!level._valid) continue;
                    LevelSolver::_solve(level, LevelGenerator::_playTaps(plan._levelId(), level._lifes),
                                        plan.shotSpeed);
                }
            });
        for (std::thread& worker : workers) worker.join();
    }
    state.counters["levels"] = static_cast<double>(levels.size());
    state.counters["threads"] = threads;
}

BENCHMARK(BM_OneTap);
BENCHMARK(BM_SolveLevel)->Args({0, 29})->Args({3, 30})->Args({5, 89})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveTree)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
