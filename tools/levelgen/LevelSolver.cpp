/*
 * Searches a level depth first and remembers the result of every grid it has entered.
 * Search::solve plays each possible tap through MoveRunner, asks for its verdict and calls itself
 * on grids that are still open, then merges the results into one node. _solve holds the shot speed
 * during the search, copies the root's numbers into the solution and rebuilds the best way by
 * following the stored child keys. The text helpers turn combo lists and taps into strings.
 */
#include "levelgen/LevelSolver.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <unordered_map>

#include "engine/core/level/LevelFile.h"
#include "engine/core/vo/FishLifesVO.h"
#include "levelgen/ShotSpeedLease.h"

namespace morvi::levelgen {

using engine::SettingsPtr;

namespace {

constexpr std::size_t MAX_WIN_SCORES = 64;
// A quarter of the range, so adding two capped counts in solve cannot wrap before the minimum is
// taken.
constexpr std::uint64_t MAX_WAYS = std::numeric_limits<std::uint64_t>::max() / 4;

// What is known of one grid with a given number of taps left. Scores, combos and counts run from
// this grid to the end, not from the start of the level, so one entry serves every path that
// reaches the grid.
struct Node {
    bool winnable = false;
    double best = 0;
    MoveRunner::Cell bestTap;
    std::string bestChild;  // key of the grid after the best tap; empty when that tap wins
    std::vector<std::vector<std::int32_t>> bestCombos;  // of the rest of the way
    std::vector<double> scores;
    std::uint64_t ways = 0;
    // Means something only when `winnable` is set; until then it is a plain 0.
    std::int32_t fewest = 0;
    std::int32_t winningTaps = 0;
    // Counts all cells that take a tap here, while `winningTaps` counts those from which a win was
    // found.
    std::int32_t taps = 0;
};

// Every tap takes a life or breaks ice, except on a black hole, which takes taps without end.
std::int32_t tapCapacity(const std::vector<SettingsPtr>& pieces) {
    std::int32_t capacity = 0;
    for (const SettingsPtr& piece : pieces) {
        // The largest value makes the caller's minimum keep the real tap count.
        if (piece->_id == engine::SettingsVO::FISH_BLACK_HOLE) return std::numeric_limits<std::int32_t>::max();
        // A fish with 2 lifes under ice adds 3 and a bare one with 1 life adds 1. With only these
        // two the capacity is 4, so 5 taps and 9 taps are both looked up as 4.
        if (const auto* fish = dynamic_cast<const engine::FishLifesVO*>(piece.get()))
            capacity += std::max(0, fish->_lifes) + (fish->_freeze ? 1 : 0);
    }
    return capacity;
}

// Keeps the list ascending and free of exact duplicates. When a 65th value comes in, the one at
// index 32 is dropped, so the first and the last always stay.
void addScore(std::vector<double>& scores, double value) {
    const auto at = std::lower_bound(scores.begin(), scores.end(), value);
    if (at != scores.end() && *at == value) return;
    scores.insert(at, value);
    // Keep the extremes and a spread between when a grid wins many ways.
    if (scores.size() > MAX_WIN_SCORES) scores.erase(scores.begin() + static_cast<std::ptrdiff_t>(scores.size() / 2));
}

// Holds the memo and the counters for one root. Use a new object for each solve, because the
// limits apply to the running totals and `m_complete` is not set back.
class Search {
public:
    Search(std::int32_t gridX, std::int32_t gridY, const LevelSolver::Limits& limits)
        : m_gridX(gridX), m_gridY(gridY), m_limits(limits) {}

    // Each recursion passes one tap fewer, which bounds the depth by the taps. `keyOut` receives
    // this grid's own key, which the caller stores as `bestChild` when the tap turns out best.
    const Node& solve(const std::vector<SettingsPtr>& pieces, std::int32_t taps, std::string& keyOut) {
        // Taps beyond what the grid can take change nothing, so such grids share one entry.
        taps = std::min(taps, tapCapacity(pieces));
        keyOut = MoveRunner::_key(pieces);
        // Taps take a single byte of the key, so counts must stay below 256 to be told apart. This
        // byte also means a key is never empty, which lets an empty `bestChild` stand for a
        // winning tap.
        keyOut.push_back(static_cast<char>(taps));
        if (auto found = m_nodes.find(keyOut); found != m_nodes.end()) return found->second;
        Node node;
        // Past a limit the grid is stored as not winnable without being tried, and the cleared
        // flag tells the caller that wins may have been missed. The test is made only on entering
        // a new grid, so grids already being worked on still play their other taps and the totals
        // can end above the limits.
        if (m_nodes.size() >= m_limits.maxStates || m_moves >= m_limits.maxMoves) {
            m_complete = false;
            return m_nodes.emplace(keyOut, node).first->second;
        }
        const std::vector<MoveRunner::Cell> cells = MoveRunner::_tapCells(m_gridX, m_gridY, pieces);
        node.taps = static_cast<std::int32_t>(cells.size());
        for (const MoveRunner::Cell cell : cells) {
            MoveRunner::Move move = MoveRunner::_tap(m_gridX, m_gridY, pieces, cell);
            ++m_moves;
            // The grid of an unfinished move is not settled, so it cannot be judged. The tap is
            // skipped and the result marked incomplete.
            if (!move.finished) {
                m_complete = false;
                continue;
            }
            const MoveRunner::Verdict verdict = MoveRunner::_verdict(move.after, taps - 1);
            if (verdict == MoveRunner::Verdict::Lost) continue;
            bool winnable = false;
            double best = 0;
            std::string childKey;
            std::vector<std::vector<std::int32_t>> restCombos;
            std::vector<double> restScores;
            std::uint64_t ways = 0;
            std::int32_t fewest = 0;
            if (verdict == MoveRunner::Verdict::Won) {
                winnable = true;
                // One empty combo list and one score of 0 stand for having nothing left to play,
                // so the merging below treats a win and a winnable child alike.
                restCombos.emplace_back();
                restScores.push_back(0);
                ways = 1;
            } else {
                // The recursion may add many entries to the map, but an unordered_map keeps
                // references to its elements valid when it grows, so `child` can be read
                // afterwards.
                const Node& child = solve(move.after, taps - 1, childKey);
                if (!child.winnable) continue;
                winnable = true;
                best = child.best;
                restCombos = child.bestCombos;
                restScores = child.scores;
                ways = child.ways;
                fewest = child.fewest;
            }
            if (!winnable) continue;
            ++node.winningTaps;
            node.ways = std::min(MAX_WAYS, node.ways + ways);
            for (double rest : restScores) addScore(node.scores, rest + move.score);
            const double total = best + move.score;
            // Must come before the block that sets `node.winnable`. After it, the first win would
            // be compared with the initial 0 and `fewest` would never be filled in.
            if (!node.winnable || fewest + 1 < node.fewest) node.fewest = fewest + 1;
            // Only a strictly better total replaces the tap, so among equal ones the first cell
            // tried stays. The lists of the beaten total are dropped with it.
            if (!node.winnable || total > node.best) {
                node.winnable = true;
                node.best = total;
                node.bestTap = cell;
                node.bestChild = childKey;
                node.bestCombos.clear();
            }
            // Also true right after the block above. Taps totalling 10, 10 and 12 first gather the
            // lists of both tens, then keep only those of the 12.
            if (total == node.best) {
                for (const auto& rest : restCombos) {
                    if (node.bestCombos.size() >= m_limits.maxSolutions) break;
                    // This tap's combos go first, so a list reads in playing order.
                    std::vector<std::int32_t> combos = move.combos;
                    combos.insert(combos.end(), rest.begin(), rest.end());
                    if (std::find(node.bestCombos.begin(), node.bestCombos.end(), combos) == node.bestCombos.end())
                        node.bestCombos.push_back(std::move(combos));
                }
            }
        }
        return m_nodes.emplace(keyOut, std::move(node)).first->second;
    }

    const Node* find(const std::string& key) const {
        const auto found = m_nodes.find(key);
        return found == m_nodes.end() ? nullptr : &found->second;
    }

    std::size_t states() const { return m_nodes.size(); }
    std::size_t moves() const { return m_moves; }
    bool complete() const { return m_complete; }

private:
    std::int32_t m_gridX;
    std::int32_t m_gridY;
    LevelSolver::Limits m_limits;
    std::unordered_map<std::string, Node> m_nodes;
    std::size_t m_moves = 0;
    bool m_complete = true;
};

}  // namespace

LevelSolver::Solution LevelSolver::_solve(std::int32_t gridX, std::int32_t gridY,
                                          const std::vector<SettingsPtr>& pieces, std::int32_t taps,
                                          std::int32_t shotSpeed, const Limits& limits) {
    // Taken before the clock is read, so a wait for it stays out of `milliseconds`. As a local it
    // lasts until the function returns.
    const ShotSpeedLease lease(shotSpeed);
    const auto start = std::chrono::steady_clock::now();
    Search search(gridX, gridY, limits);
    Solution solution;
    // A start without taps, or one that already counts as won, gives a complete solution that is
    // not winnable and has no best way. No grid is entered.
    if (taps <= 0 || MoveRunner::_verdict(pieces, taps) == MoveRunner::Verdict::Won) {
        solution.complete = true;
        return solution;
    }
    std::string key;
    const Node root = search.solve(pieces, taps, key);
    solution.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    solution.complete = search.complete();
    solution.states = search.states();
    solution.moves = search.moves();
    solution.firstTaps = root.taps;
    if (!root.winnable) return solution;
    solution.winnable = true;
    solution.bestScore = root.best;
    solution.bestCombos = root.bestCombos;
    solution.winScores = root.scores;
    solution.winningWays = root.ways;
    solution.winningFirstTaps = root.winningTaps;
    solution.fewestTaps = root.fewest;
    // Starts at the root and looks up the grid after each best tap. It ends at the tap that wins,
    // whose child key is empty.
    for (const Node* node = &root; node;) {
        solution.bestWay.push_back(node->bestTap);
        node = node->bestChild.empty() ? nullptr : search.find(node->bestChild);
    }
    return solution;
}

LevelSolver::Solution LevelSolver::_solve(const engine::LevelFile& level, std::int32_t taps,
                                          std::int32_t shotSpeed) {
    return _solve(level._gridX, level._gridY, level._settings, taps, shotSpeed, Limits());
}

// An empty list is written as 0, which also keeps the separators right: an empty list followed by
// one holding 2 gives "0;2".
std::string LevelSolver::_comboText(const std::vector<std::vector<std::int32_t>>& solutions) {
    std::string text;
    for (const auto& combos : solutions) {
        if (!text.empty()) text += ';';
        std::string one;
        for (std::int32_t length : combos) {
            if (!one.empty()) one += ',';
            one += std::to_string(length);
        }
        text += one.empty() ? "0" : one;
    }
    return text.empty() ? "0" : text;
}

std::string LevelSolver::_wayText(const std::vector<MoveRunner::Cell>& way) {
    std::string text;
    for (const MoveRunner::Cell cell : way) {
        if (!text.empty()) text += ';';
        text += std::to_string(cell.x) + "," + std::to_string(cell.y);
    }
    return text;
}

std::string LevelSolver::Solution::_scoreText() const { return _comboText(bestCombos); }

std::string LevelSolver::Solution::_bestWayText() const { return _wayText(bestWay); }

}  // namespace morvi::levelgen
