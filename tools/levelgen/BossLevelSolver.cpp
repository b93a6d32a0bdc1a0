#include "levelgen/BossLevelSolver.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "engine/boss/BossRoster.h"
#include "engine/gameLogic/ScoreCalculator.h"
#include "levelgen/ShotSpeedLease.h"

namespace morvi::levelgen {

using engine::BossRules;
using engine::SettingsPtr;
using Cell = MoveRunner::Cell;
using Verdict = MoveRunner::Verdict;

namespace {

// One way the boss's draws may have gone: the grid, the boss's place in its
// turns and, with seeded draws, the sequence and how far it has been drawn.
struct World {
    std::vector<SettingsPtr> pieces;
    std::int32_t turn = 0;
    std::int32_t seed = -1;
    std::int32_t drawn = 0;
    std::string key;
    // Along the line so far (not part of the key).
    std::vector<std::int32_t> combos;
    std::int32_t actions = 0;
};

void keyWorld(World& world) {
    world.key = MoveRunner::_key(world.pieces);
    world.key.push_back(static_cast<char>(world.turn));
    if (world.seed < 0) return;
    for (const std::int32_t value : {world.seed, world.drawn})
        for (std::int32_t shift = 0; shift < 32; shift += 8) world.key.push_back(static_cast<char>((value >> shift) & 0xff));
}

// What a tap did in one world.
struct Step {
    Verdict verdict = Verdict::Open;
    bool finished = true;
    bool acted = false;  // the boss changed the grid
    std::vector<std::int32_t> combos;
    World child;         // when open
};

class Search {
public:
    Search(std::string levelId, std::int32_t gridX, std::int32_t gridY, const BossLevelSolver::Limits& limits)
        : m_levelId(std::move(levelId)), m_gridX(gridX), m_gridY(gridY), m_limits(limits) {}

    // A line of at most `left` taps that wins in every world, the worlds
    // having `taps` taps left; false when there is none (or a limit stopped it).
    bool line(const std::vector<World>& worlds, std::int32_t taps, std::int32_t left, std::vector<Cell>& out) {
        if (left <= 0 || stopped()) return false;
        std::string beliefKey = std::to_string(left) + ':';
        for (const World& world : worlds) beliefKey += world.key + '|';
        if (m_failed.contains(beliefKey)) return false;
        for (const Cell cell : commonTapCells(worlds)) {
            std::vector<World> next;
            if (!advance(worlds, cell, taps, next)) continue;
            if (next.empty()) {
                out = {cell};
                return true;
            }
            // Seeded draws are bounded by their count.
            if (next.front().seed < 0 && next.size() > m_limits.maxWorlds) {
                m_complete = false;
                continue;
            }
            std::vector<Cell> rest;
            if (line(next, taps - 1, left - 1, rest)) {
                out = {cell};
                out.insert(out.end(), rest.begin(), rest.end());
                return true;
            }
            if (stopped()) return false;
        }
        m_failed.insert(std::move(beliefKey));
        return false;
    }

    // The worlds still open after the tap on every world, in a stable order;
    // false when the tap loses (or does not end) in any of them.
    bool advance(const std::vector<World>& worlds, Cell cell, std::int32_t taps, std::vector<World>& next) {
        std::unordered_set<std::string> seen;
        for (const World& world : worlds)
            for (const Step& step : steps(world, cell, taps)) {
                if (!step.finished || step.verdict == Verdict::Lost) return false;
                if (step.verdict == Verdict::Won || !seen.insert(step.child.key).second) continue;
                next.push_back(step.child);
            }
        std::sort(next.begin(), next.end(), [](const World& a, const World& b) { return a.key < b.key; });
        return true;
    }

    // Every outcome of the tap in the world (one with seeded draws).
    const std::vector<Step>& steps(const World& world, Cell cell, std::int32_t taps) {
        std::string key = world.key;
        key.push_back(static_cast<char>(cell.x));
        key.push_back(static_cast<char>(cell.y));
        key.push_back(static_cast<char>(taps));
        if (auto found = m_steps.find(key); found != m_steps.end()) return found->second;
        std::vector<Step> out;
        if (world.seed >= 0)
            out.push_back(seededStep(world, cell, taps));
        else
            out = everyStep(world, cell, taps);
        return m_steps.emplace(std::move(key), std::move(out)).first->second;
    }

    bool stopped() const { return m_moves >= m_limits.maxMoves; }
    bool complete() const { return m_complete && !stopped(); }
    std::size_t moves() const { return m_moves; }

private:
    std::vector<Cell> commonTapCells(const std::vector<World>& worlds) const {
        std::vector<Cell> cells = MoveRunner::_tapCells(m_gridX, m_gridY, worlds.front().pieces);
        for (std::size_t i = 1; i < worlds.size() && !cells.empty(); ++i) {
            const std::vector<Cell> here = MoveRunner::_tapCells(m_gridX, m_gridY, worlds[i].pieces);
            std::erase_if(cells, [&](Cell c) { return std::find(here.begin(), here.end(), c) == here.end(); });
        }
        return cells;
    }

    Step play(const World& world, Cell cell, std::int32_t taps, BossRules::Pick pick,
              BossRules::FlightFrames flightFrames) {
        MoveRunner::Boss boss{m_levelId, world.turn, std::move(pick), std::move(flightFrames)};
        MoveRunner::Move move = MoveRunner::_tap(m_gridX, m_gridY, world.pieces, cell, boss);
        ++m_moves;
        Step step;
        step.finished = move.finished;
        step.verdict = MoveRunner::_verdict(move.judged(), taps - 1);
        step.combos = move.combos;
        step.acted = MoveRunner::_key(move.atMoveEnd) != MoveRunner::_key(move.after);
        step.child.pieces = std::move(move.after);
        step.child.turn = move.turnState;
        step.child.seed = world.seed;
        return step;
    }

    // The draws taken every way in turn: each pick among its cells and, for
    // each flight, the shortest and the longest time (which is all that can
    // tell whether a fish has landed before the next of its turn is placed).
    std::vector<Step> everyStep(const World& world, Cell cell, std::int32_t taps) {
        std::vector<Step> out;
        std::unordered_set<std::string> seen;
        std::vector<std::int32_t> script;
        for (;;) {
            std::vector<std::int32_t> arity;
            std::size_t at = 0;
            const auto next = [&](std::int32_t count) {
                if (at == script.size()) script.push_back(0);
                arity.push_back(count);
                return script[at++];
            };
            Step step = play(
                world, cell, taps, [&](std::int32_t count) { return next(count); },
                [&](BossRules::GridPoint) {
                    return next(2) == 0 ? BossRules::MIN_FLIGHT_FRAMES : BossRules::MAX_FLIGHT_FRAMES;
                });
            keyWorld(step.child);
            const bool finished = step.finished;
            if (seen.insert(std::to_string(static_cast<int>(step.verdict)) + step.child.key).second)
                out.push_back(std::move(step));
            if (!finished || stopped()) break;
            // The next script: the last choice that can still grow does, and what followed it is drawn afresh.
            script.resize(at);
            std::int32_t i = static_cast<std::int32_t>(at) - 1;
            while (i >= 0 && script[static_cast<std::size_t>(i)] + 1 >= arity[static_cast<std::size_t>(i)]) --i;
            if (i < 0) break;
            ++script[static_cast<std::size_t>(i)];
            script.resize(static_cast<std::size_t>(i) + 1);
        }
        return out;
    }

    Step seededStep(const World& world, Cell cell, std::int32_t taps) {
        std::mt19937_64 stream(static_cast<std::uint64_t>(world.seed));
        stream.discard(static_cast<unsigned long long>(world.drawn));
        std::int32_t drawn = world.drawn;
        const auto draw = [&](std::int32_t count) {
            ++drawn;
            const double value = static_cast<double>(stream() >> 11) * 0x1.0p-53;
            return std::min(count - 1, static_cast<std::int32_t>(value * count));
        };
        Step step = play(
            world, cell, taps, draw, [&](BossRules::GridPoint) {
                return BossRules::MIN_FLIGHT_FRAMES +
                       draw(BossRules::MAX_FLIGHT_FRAMES - BossRules::MIN_FLIGHT_FRAMES + 1);
            });
        step.child.drawn = drawn;
        keyWorld(step.child);
        return step;
    }

    std::string m_levelId;
    std::int32_t m_gridX;
    std::int32_t m_gridY;
    BossLevelSolver::Limits m_limits;
    std::unordered_map<std::string, std::vector<Step>> m_steps;
    std::unordered_set<std::string> m_failed;
    std::size_t m_moves = 0;
    bool m_complete = true;
};

// The line found, played over its worlds again: what it leaves and scores.
void walk(Search& search, std::vector<World> worlds, std::int32_t taps, const std::vector<Cell>& line,
          const BossLevelSolver::Limits& limits, BossLevelSolver::Solution& solution) {
    std::set<std::vector<std::int32_t>> combos;
    solution.tapsLeft = taps;
    for (const Cell cell : line) {
        std::vector<World> next;
        std::unordered_set<std::string> seen;
        for (const World& world : worlds)
            for (const Step& step : search.steps(world, cell, taps)) {
                std::vector<std::int32_t> played = world.combos;
                played.insert(played.end(), step.combos.begin(), step.combos.end());
                const std::int32_t actions = world.actions + (step.acted ? 1 : 0);
                solution.turns = std::max(solution.turns, actions);
                if (step.verdict == Verdict::Won) {
                    ++solution.outcomes;
                    solution.tapsLeft = std::min(solution.tapsLeft, taps - 1);
                    combos.insert(played);
                    continue;
                }
                if (!seen.insert(step.child.key).second) continue;
                next.push_back(step.child);
                next.back().combos = std::move(played);
                next.back().actions = actions;
            }
        worlds = std::move(next);
        --taps;
    }
    bool first = true;
    for (const std::vector<std::int32_t>& played : combos) {
        double score = 0;
        for (const std::int32_t length : played) score += engine::ScoreCalculator::_scoreComboFunction(length);
        solution.bestScore = first ? score : std::max(solution.bestScore, score);
        solution.minScore = first ? score : std::min(solution.minScore, score);
        first = false;
    }
    // The best first, as the level file lists its solutions.
    std::vector<std::vector<std::int32_t>> ordered(combos.begin(), combos.end());
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        double sa = 0, sb = 0;
        for (const std::int32_t length : a) sa += engine::ScoreCalculator::_scoreComboFunction(length);
        for (const std::int32_t length : b) sb += engine::ScoreCalculator::_scoreComboFunction(length);
        return sa > sb;
    });
    if (ordered.size() > limits.maxSolutions) ordered.resize(limits.maxSolutions);
    solution.combos = std::move(ordered);
}

}  // namespace

std::string BossLevelSolver::Solution::_proofText() const {
    switch (proof) {
        case Proof::EveryDraw: return "every draw";
        case Proof::Seeds: return std::to_string(outcomes) + " seeds";
        case Proof::None: break;
    }
    return {};
}

BossLevelSolver::Solution BossLevelSolver::_solve(const std::string& levelId, std::int32_t gridX, std::int32_t gridY,
                                                  const std::vector<SettingsPtr>& pieces, std::int32_t taps,
                                                  std::int32_t shotSpeed, const Limits& limits) {
    const ShotSpeedLease lease(shotSpeed);
    const auto start = std::chrono::steady_clock::now();
    Solution solution;
    World first;
    first.pieces = pieces;
    // A fresh boss's place in its turns (the jellyfish's last cycle starts at its bolt).
    if (const std::unique_ptr<BossRules> fresh = engine::BossRoster::_makeRules(levelId)) first.turn = fresh->_getTurnState();
    keyWorld(first);

    // Every draw first; the seeded sequences only when that tree is too large.
    for (const bool seeded : {false, true}) {
        Search search(levelId, gridX, gridY, limits);
        std::vector<World> worlds;
        if (seeded) {
            for (std::int32_t seed = 0; seed < limits.seeds; ++seed) {
                World world = first;
                world.seed = seed;
                keyWorld(world);
                worlds.push_back(std::move(world));
            }
        } else {
            worlds.push_back(first);
        }
        std::vector<Cell> found;
        const std::int32_t longest = limits.maxLine > 0 ? std::min(taps, limits.maxLine) : taps;
        for (std::int32_t length = 1; length <= longest && found.empty() && !search.stopped(); ++length)
            search.line(worlds, taps, length, found);
        solution.moves += search.moves();
        solution.complete = search.complete();
        if (!found.empty()) {
            solution.proof = seeded ? Proof::Seeds : Proof::EveryDraw;
            solution.bestWay = found;
            walk(search, worlds, taps, found, limits, solution);
            break;
        }
        // A complete search over every draw that finds no line is the answer.
        if (solution.complete) break;
    }
    solution.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return solution;
}

}  // namespace morvi::levelgen
