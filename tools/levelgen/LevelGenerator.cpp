/*
 * Searches for a level that fits a plan by drawing random grids, solving each one and returning
 * the first that passes. _generate runs the loop: a fresh Drawing places the pieces and draws the
 * taps, _playTaps turns those into the taps the solver may use, and _misfit compares the result
 * with the plan. A boss plan gets a second, costlier solve with the boss's turns, but only for
 * grids that pass a test on the plain solve. The demands loosen as candidates fail, so a hard plan
 * may end with a slightly weaker level. _writeXml then turns a level and its solver figures into
 * the level document.
 */
#include "levelgen/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>

#include "engine/core/vo/FishBlackHoleVO.h"
#include "engine/core/vo/FishBombCrossDiagonalVO.h"
#include "engine/core/vo/FishBombCrossVO.h"
#include "engine/core/vo/FishCrossDiagonalVO.h"
#include "engine/core/vo/FishCrossVO.h"
#include "engine/core/vo/FishDirectlyVO.h"
#include "engine/core/vo/FishLaserCrossDiagonalVO.h"
#include "engine/core/vo/FishLaserCrossVO.h"
#include "engine/core/vo/FishRockVO.h"
#include "engine/simulation/LevelSimulation.h"

namespace morvi::levelgen {

using engine::SettingsPtr;
using engine::SettingsVO;

namespace {

constexpr std::int32_t N = LevelPlan::GRID;
// The ease step is candidate / 400, capped at 4: candidates 0 to 399 face the full plan, 400 to
// 799 run at step 1, and 1600 onwards stay at step 4.
constexpr std::int32_t EASE_EVERY = 400;
constexpr std::int32_t MAX_EASE = 4;

// Draws one grid for a plan.
class Drawing {
public:
    // Keeps a reference to the plan, so the plan must outlive the drawing.
    Drawing(const LevelPlan& plan, std::uint64_t seed) : m_plan(plan), m_random(seed) {}

    // Call it once per object: the pieces and taken cells are not cleared, so a second call would
    // add to the first grid. Pieces with the tightest needs for room go first and plain fish last.
    // A full grid ends a loop early, so fewer pieces than planned may come back.
    std::vector<SettingsPtr> draw(std::int32_t& taps) {
        taps = between(m_plan.taps);
        const auto focus = [this] { return m_plan.focusX >= 0; };
        std::int32_t fish = between(m_plan.fish);
        if (focus() && fish > 0) {
            put(std::make_shared<engine::FishCrossVO>(1, m_plan.focusX, m_plan.focusY));
            --fish;
            // The whirlpool swallows the cross fish around its cell: all of
            // them stand there, so that its big fish clears the grid.
            if (m_plan.role == LevelPlan::Role::WeaponTutorial && m_plan.world > 0)
                for (; fish > 0; --fish) {
                    // Only the eight cells around the focus qualify. With 12 fish and the focus
                    // away from the edge, one stands on it, eight around it, and the three left
                    // over fall to the plain loop at the end.
                    const auto cell = freeCellNear(m_plan.focusX, m_plan.focusY);
                    if (!cell) break;
                    put(std::make_shared<engine::FishCrossVO>(1, cell->first, cell->second));
                }
        }
        // These need two free cells side by side, so they are placed while the grid is still open.
        // The bombs that come with them are on top of the bomb counts in the next loop.
        for (const std::int32_t kind : {SettingsVO::FISH_ROCK, SettingsVO::FISH_BLACK_HOLE}) {
            const std::int32_t count = between(m_plan.kinds[static_cast<std::size_t>(kind)]);
            for (std::int32_t i = 0; i < count; ++i) putWithBomb(kind);
        }
        for (const std::int32_t kind : {SettingsVO::FISH_BOMB_CROSS, SettingsVO::FISH_BOMB_CROSS_DIAGONAL,
                                        SettingsVO::FISH_LASER_CROSS, SettingsVO::FISH_LASER_CROSS_DIAGONAL,
                                        SettingsVO::FISH_CROSS_DIAGONAL, SettingsVO::FISH_DIRECTLY}) {
            const std::int32_t count = between(m_plan.kinds[static_cast<std::size_t>(kind)]);
            for (std::int32_t i = 0; i < count; ++i) {
                const auto cell = pickCell();
                if (!cell) break;
                put(make(kind, cell->first, cell->second));
            }
        }
        for (std::int32_t i = 0; i < fish; ++i) {
            const auto cell = pickCell();
            if (!cell) break;
            put(std::make_shared<engine::FishCrossVO>(lifes(m_plan.maxLifes), cell->first, cell->second));
        }
        // Runs after all placing, since it picks from the finished set of pieces.
        ice();
        std::vector<SettingsPtr> pieces = m_pieces;
        // Reading order, row by row, instead of placing order; _writeXml keeps it. The copied list
        // still shares its piece objects with m_pieces.
        std::stable_sort(pieces.begin(), pieces.end(), [](const SettingsPtr& a, const SettingsPtr& b) {
            return a->_yGrid != b->_yGrid ? a->_yGrid < b->_yGrid : a->_xGrid < b->_xGrid;
        });
        return pieces;
    }

private:
    using CellPair = std::pair<std::int32_t, std::int32_t>;

    // Both ends are included. A range with hi at or below lo gives lo and takes nothing from the
    // random generator.
    std::int32_t between(LevelPlan::Range range) {
        if (range.hi <= range.lo) return range.lo;
        return std::uniform_int_distribution<std::int32_t>(range.lo, range.hi)(m_random);
    }

    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }

    // Mostly one life; more as the plan allows.
    std::int32_t lifes(std::int32_t most) {
        // The power pulls the draw towards low values. With most = 3, about 46% get one life, 29%
        // two and 25% three. most must be at least 1, because clamp needs its lower bound no
        // higher than its upper one.
        const double u = std::uniform_real_distribution<double>(0, 1)(m_random);
        return std::clamp(1 + static_cast<std::int32_t>(std::pow(u, 1.4) * most), 1, most);
    }

    SettingsPtr make(std::int32_t kind, std::int32_t x, std::int32_t y) {
        // Drawn before the switch, so from world 3 on each call uses up a random number, even for
        // a rock. Moving it into the cases would change every later draw of the same seed.
        const std::int32_t toolLifes = m_plan.world >= 3 ? lifes(2) : 1;
        switch (kind) {
            case SettingsVO::FISH_CROSS_DIAGONAL:
                return std::make_shared<engine::FishCrossDiagonalVO>(lifes(std::min(2, m_plan.maxLifes)), x, y);
            case SettingsVO::FISH_DIRECTLY:
                return std::make_shared<engine::FishDirectlyVO>(lifes(std::min(2, m_plan.maxLifes)),
                                                                between({0, 7}), x, y);
            case SettingsVO::FISH_ROCK: return std::make_shared<engine::FishRockVO>(x, y);
            case SettingsVO::FISH_BOMB_CROSS: return std::make_shared<engine::FishBombCrossVO>(toolLifes, x, y);
            case SettingsVO::FISH_BOMB_CROSS_DIAGONAL:
                return std::make_shared<engine::FishBombCrossDiagonalVO>(toolLifes, x, y);
            case SettingsVO::FISH_LASER_CROSS: return std::make_shared<engine::FishLaserCrossVO>(toolLifes, x, y);
            case SettingsVO::FISH_LASER_CROSS_DIAGONAL:
                return std::make_shared<engine::FishLaserCrossDiagonalVO>(toolLifes, x, y);
            case SettingsVO::FISH_BLACK_HOLE:
                // The clamp keeps the upper end within 1 to 4, so a plan value of 0 still gives 1.
                return std::make_shared<engine::FishBlackHoleVO>(between({1, std::clamp(m_plan.maxCreateLifes, 1, 4)}),
                                                                 x, y);
            default: return std::make_shared<engine::FishCrossVO>(lifes(m_plan.maxLifes), x, y);
        }
    }

    // Checks neither bounds nor whether the cell is taken: callers pass a cell that isFree
    // accepted, or the focus cell while the grid is empty.
    void put(const SettingsPtr& piece) {
        m_taken[static_cast<std::size_t>(piece->_xGrid)][static_cast<std::size_t>(piece->_yGrid)] = true;
        m_pieces.push_back(piece);
    }

    // The bounds are tested before the array is read, so callers may ask about cells beyond the
    // edge, as the neighbour searches do.
    bool isFree(std::int32_t x, std::int32_t y) const {
        return x >= 0 && y >= 0 && x < N && y < N && !m_taken[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    }

    std::optional<CellPair> choose(const std::vector<CellPair>& cells) {
        // Without this, between would return 0 for the range 0 to -1 and the index would read an
        // empty list.
        if (cells.empty()) return std::nullopt;
        return cells[static_cast<std::size_t>(between({0, static_cast<std::int32_t>(cells.size()) - 1}))];
    }

    // Chains need pieces in line: most cells share a row, a column or a
    // diagonal with a piece already placed.
    std::optional<CellPair> pickCell() {
        std::vector<CellPair> free;
        std::vector<CellPair> inLine;
        for (std::int32_t x = 0; x < N; ++x)
            for (std::int32_t y = 0; y < N; ++y) {
                if (!isFree(x, y)) continue;
                free.emplace_back(x, y);
                for (const SettingsPtr& piece : m_pieces) {
                    const std::int32_t dx = piece->_xGrid - x;
                    const std::int32_t dy = piece->_yGrid - y;
                    // A piece at (2,3) and a cell at (4,5) give dx = dy = -2, a shared diagonal.
                    // Pieces standing between the two are not looked at. The break lists a cell
                    // once, however many pieces it lines up with, so each has the same weight.
                    if (dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy)) {
                        inLine.emplace_back(x, y);
                        break;
                    }
                }
            }
        // The other 20% draw from all free cells, which include those in line: if half the free
        // cells are in line, a pick lands on one about 90% of the time.
        if (!inLine.empty() && chance(0.8)) return choose(inLine);
        return choose(free);
    }

    std::optional<CellPair> freeCellNear(std::int32_t x, std::int32_t y) {
        std::vector<CellPair> cells;
        for (std::int32_t dx = -1; dx <= 1; ++dx)
            for (std::int32_t dy = -1; dy <= 1; ++dy)
                if ((dx || dy) && isFree(x + dx, y + dy)) cells.emplace_back(x + dx, y + dy);
        return choose(cells);
    }

    // A rock or a black hole stays until a bomb clears it, so one stands beside it.
    void putWithBomb(std::int32_t kind) {
        // Holds every free cell paired with each free side neighbour, so open cells are likelier:
        // on an empty grid a middle cell is listed four times, a corner twice. If no pair is left,
        // nothing is placed.
        std::vector<std::pair<CellPair, CellPair>> spots;
        for (std::int32_t x = 0; x < N; ++x)
            for (std::int32_t y = 0; y < N; ++y) {
                if (!isFree(x, y)) continue;
                for (const CellPair& step : {CellPair{1, 0}, CellPair{-1, 0}, CellPair{0, 1}, CellPair{0, -1}})
                    if (isFree(x + step.first, y + step.second))
                        spots.push_back({{x, y}, {x + step.first, y + step.second}});
            }
        if (spots.empty()) return;
        const auto& spot = spots[static_cast<std::size_t>(between({0, static_cast<std::int32_t>(spots.size()) - 1}))];
        put(make(kind, spot.first.first, spot.first.second));
        put(std::make_shared<engine::FishBombCrossVO>(1, spot.second.first, spot.second.second));
    }

    void ice() {
        std::vector<engine::FishLifesVO*> candidates;
        for (const SettingsPtr& piece : m_pieces) {
            // The cast below relies on this filter: only kinds handled as FishLifesVO may pass it.
            if (piece->_id != SettingsVO::FISH_CROSS && piece->_id != SettingsVO::FISH_CROSS_DIAGONAL &&
                piece->_id != SettingsVO::FISH_DIRECTLY)
                continue;
            // The focus fish stays unfrozen. Without a focus, focusX is negative and matches no
            // piece.
            if (piece->_xGrid == m_plan.focusX && piece->_yGrid == m_plan.focusY) continue;
            candidates.push_back(static_cast<engine::FishLifesVO*>(piece.get()));
        }
        std::shuffle(candidates.begin(), candidates.end(), m_random);
        // Taking the first entries of a shuffled list freezes distinct fish; a plan asking for 5
        // with 3 candidates freezes 3.
        const std::int32_t count = std::min<std::int32_t>(between(m_plan.iced), static_cast<std::int32_t>(candidates.size()));
        for (std::int32_t i = 0; i < count; ++i) candidates[static_cast<std::size_t>(i)]->_freeze = true;
    }

    const LevelPlan& m_plan;
    std::mt19937_64 m_random;
    std::vector<SettingsPtr> m_pieces;
    // Indexed by x first, then y.
    bool m_taken[N][N] = {};
};

// Three decimals with the trailing zeros cut: 0.500 becomes 0.5 and 1.000 becomes 1. Cutting ends
// at the point, so 10.000 gives 10 and keeps its own zero.
std::string decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string out = text;
    while (out.find('.') != std::string::npos && (out.back() == '0' || out.back() == '.')) {
        const bool point = out.back() == '.';
        out.pop_back();
        if (point) break;
    }
    return out;
}

}  // namespace

// A positive boss value replaces the drawn taps before the engine's rule is applied. The spare-tap
// checks count from this result, not from the drawn number.
std::int32_t LevelGenerator::_playTaps(const std::string& levelId, std::int32_t fileTaps) {
    if (const std::int32_t boss = LevelPlan::_bossTaps(levelId); boss > 0) fileTaps = boss;
    return engine::LevelSimulation::_levelTaps(fileTaps, levelId);
}

BossLevelSolver::Solution LevelGenerator::_solveBoss(const LevelPlan& plan, const std::vector<SettingsPtr>& pieces,
                                                     std::int32_t playTaps, std::int32_t eased) {
    BossLevelSolver::Limits limits;
    limits.maxMoves = MAX_BOSS_MOVES;
    // With 12 taps and at least 3 to spare, lines of up to 9 taps are tried. _generate calls this
    // only when the grid alone needs two taps or more within the same bound, so the value cannot
    // be 0, which would lift the limit.
    limits.maxLine = playTaps - plan.spare.lo + (eased >= 2 ? 1 : 0);
    return BossLevelSolver::_solve(plan._levelId(), N, N, pieces, playTaps, plan.shotSpeed, limits);
}

namespace {

// A boss level fits when one line wins whatever the boss draws, the boss acts
// on the way, and the line leaves the taps the plan asks for.
std::string bossMisfit(const LevelPlan& plan, const LevelGenerator::Level& level, std::int32_t eased) {
    // Returns the reason for refusal, or an empty string when the level fits. A line that has a
    // proof is judged on its merits even if a limit stopped the search; completeness only picks
    // the message when there is no line.
    const BossLevelSolver::Solution& boss = level.boss;
    if (boss.proof == BossLevelSolver::Proof::None)
        return boss.complete ? "no line wins whatever the boss draws" : "search with the boss too large";
    const std::int32_t spare = level.playTaps - static_cast<std::int32_t>(boss.bestWay.size());
    if (spare < plan.spare.lo || spare > plan.spare.hi + (eased >= 2 ? 1 : 0)) return "spare taps with the boss";
    if (boss.turns < 1) return "the boss never acts on the line";
    // The longest chain over all the draws counts, so reaching it on one of them is enough. For
    // minChain 6 the demand is 6 at ease steps 0 and 1, then 5, 4 and 3.
    std::int32_t chain = 0;
    for (const auto& combos : boss.combos)
        for (const std::int32_t length : combos) chain = std::max(chain, length);
    if (chain < plan.minChain - std::max(0, eased - 1)) return "best chain too short";
    return {};
}

}  // namespace

// Returns an empty string for a fit, otherwise the first reason found. The order matters: figures
// from an unfinished search are not judged, and bestCombos.front() is read only after a win with a
// score. A boss level must pass these first tests without its boss too.
std::string LevelGenerator::_misfit(const LevelPlan& plan, const Level& level, std::int32_t eased) {
    const LevelSolver::Solution& solution = level.solution;
    if (!solution.complete) return "search too large";
    if (!solution.winnable) return "cannot be won";
    if (solution.bestScore <= 0) return "no combo";
    if (plan.role == LevelPlan::Role::Boss) return bossMisfit(plan, level, eased);
    if (plan.role == LevelPlan::Role::TapHand) {
        // The empty test must come first, since the next one reads element 0. The hand's demands
        // do not loosen with the ease step.
        if (solution.bestWay.empty() || solution.bestWay[0] != MoveRunner::Cell{plan.focusX, plan.focusY})
            return "the best way does not start at the hand";
        // The hand's tap alone clears the grid with the chain the level shows.
        if (solution.fewestTaps != 1 || solution.bestCombos.front().empty() ||
            solution.bestCombos.front().front() < plan.minChain)
            return "the hand's tap does not start the chain";
    }
    // With 10 taps and a shortest win of 7, 3 are spare. From ease step 2 the upper bound rises by
    // one, while the lower bound stays.
    const std::int32_t spare = level.playTaps - solution.fewestTaps;
    if (plan.role != LevelPlan::Role::TapHand &&
        (spare < plan.spare.lo || spare > plan.spare.hi + (eased >= 2 ? 1 : 0)))
        return "spare taps";
    std::int32_t chain = 0;
    for (const std::int32_t length : solution.bestCombos.front()) chain = std::max(chain, length);
    if (chain < plan.minChain - std::max(0, eased - 1)) return "best chain too short";
    if (solution.winningFirstTaps > plan.maxWinningFirstTaps + (eased >= 3 ? 1 : 0)) return "too many ways in";
    // Asked only at ease step 0, the first 400 candidates. For a best score of 1000, some win must
    // score at least 550 and less than 900.
    if (plan.alternativeWin && eased < 1) {
        if (solution.winningWays < 2) return "one way only";
        const bool starWin = std::any_of(solution.winScores.begin(), solution.winScores.end(), [&](double score) {
            return score >= 0.55 * solution.bestScore && score < 0.9 * solution.bestScore;
        });
        if (!starWin) return "no one- or two-star win";
    }
    return {};
}

// If every candidate fails, the returned level has the plan, the number tried and the total time,
// but no pieces or solution.
LevelGenerator::Level LevelGenerator::_generate(const LevelPlan& plan, std::uint64_t seed) {
    Level level;
    level.plan = plan;
    LevelSolver::Limits limits;
    limits.maxMoves = MAX_MOVES;
    // seed_seq keeps 32 bits per value, so the seed goes in as two halves. World and index are
    // mixed in so that one seed gives different plans different grids.
    std::seed_seq seeds{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                        static_cast<std::uint32_t>(plan.world), static_cast<std::uint32_t>(plan.index)};
    std::mt19937_64 candidateSeeds(seeds);
    for (std::int32_t candidate = 0; candidate < MAX_CANDIDATES; ++candidate) {
        const std::int32_t eased = std::min(MAX_EASE, candidate / EASE_EVERY);
        Level trial;
        trial.plan = plan;
        // Each candidate gets its own seed, so how many random numbers one drawing uses does not
        // shift the next.
        Drawing drawing(plan, candidateSeeds());
        trial.pieces = drawing.draw(trial.taps);
        trial.playTaps = _playTaps(plan._levelId(), trial.taps);
        trial.solution = LevelSolver::_solve(N, N, trial.pieces, trial.playTaps, plan.shotSpeed, limits);
        // A boss grid that skips the second solve keeps the default proof None, which _misfit
        // refuses. Here ms covers this candidate alone, while level.solveMs adds up all of them,
        // failures included.
        double ms = trial.solution.milliseconds;
        // With its boss only a grid that alone takes a few taps, more than one.
        if (plan.role == LevelPlan::Role::Boss && trial.solution.complete && trial.solution.winnable &&
            trial.solution.fewestTaps >= 2 &&
            trial.solution.fewestTaps <= trial.playTaps - plan.spare.lo + (eased >= 2 ? 1 : 0)) {
            trial.boss = _solveBoss(plan, trial.pieces, trial.playTaps, eased);
            ms += trial.boss.milliseconds;
        }
        level.solveMs += ms;
        level.candidates = candidate + 1;
        if (!_misfit(plan, trial, eased).empty()) continue;
        trial.found = true;
        trial.candidates = level.candidates;
        trial.eased = eased;
        trial.solveMs = level.solveMs;
        trial.finalSolveMs = ms;
        return trial;
    }
    return level;
}

// The worlds past 0, which get 16 here, are the ones where draw rings the focus fish with cross
// fish.
std::int32_t LevelGenerator::_tutorialWeapon(const LevelPlan& plan) {
    if (plan.role != LevelPlan::Role::WeaponTutorial) return 0;
    return plan.world == 0 ? 15 : 16;
}

void LevelGenerator::_writeXml(const Level& level, pugi::xml_document& document) {
    document.reset();
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = document.append_child("level");
    const LevelSolver::Solution& solution = level.solution;
    root.append_attribute("gridX") = N;
    root.append_attribute("gridY") = N;
    // Writes the drawn taps, not playTaps, so _playTaps can be applied again to the value in the
    // file.
    root.append_attribute("lifes") = level.taps;
    // Capped at the largest signed 32-bit number: three billion ways are written as 2147483647.
    root.append_attribute("foundPaths") =
        static_cast<long long>(std::min<std::uint64_t>(solution.winningWays, 2147483647u));
    // The share of first taps that can still win: 2 of 6 gives 0.333. With no first taps it is 0,
    // which avoids a division by zero.
    root.append_attribute("coeff") =
        decimal(solution.firstTaps > 0 ? static_cast<double>(solution.winningFirstTaps) / solution.firstTaps : 0)
            .c_str();
    // foundPaths is overwritten in place, so it must already have been added above; pugixml
    // ignores an assignment to an attribute that does not exist.
    if (level.plan.role == LevelPlan::Role::Boss) {
        // The line that wins whatever the boss draws, what it scores over the
        // draws, and what it was proved against.
        root.attribute("foundPaths") = static_cast<long long>(level.boss.outcomes);
        root.append_attribute("bestWay") = LevelSolver::_wayText(level.boss.bestWay).c_str();
        root.append_attribute("score") = LevelSolver::_comboText(level.boss.combos).c_str();
        // Still the count from the solve without the boss, as is coeff above.
        root.append_attribute("firstPaths") = solution.winningFirstTaps;
        root.append_attribute("bossProof") = level.boss._proofText().c_str();
    } else {
        root.append_attribute("bestWay") = solution._bestWayText().c_str();
        root.append_attribute("score") = solution._scoreText().c_str();
        root.append_attribute("firstPaths") = solution.winningFirstTaps;
    }
    // append_copy makes a deep copy, so the document does not depend on the pieces afterwards.
    for (const SettingsPtr& piece : level.pieces) root.append_copy(piece->_getPrototype().first_child());
}

}  // namespace morvi::levelgen
