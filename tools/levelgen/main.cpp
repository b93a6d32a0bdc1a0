// levelgen: designs the classic category's 330 levels for their difficulty
// plan, solves each with the game's rules engine (exhaustive within its taps)
// and writes the level tree: the index, the category and one file per level.
//
//   levelgen OUT_FOLDER [--seed N] [--jobs N] [--world W | --bosses]
//
// A boss level is solved with its boss: its best way is a line that wins
// whatever the boss draws, proved over every draw where that tree is small
// enough, else over 1,000 seeded draw sequences (its "bossProof").
// --world W makes one world, --bosses the six boss levels only; neither
// rewrites the category files. Every kept level is replayed from its file by
// its best way before the run ends (a boss level on a few seeds). Prints one
// line per level (plan, candidates, solve time) and the totals. Exit 0 when
// every level was made and replays, 1 otherwise, 2 on a bad command line.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/level/LevelFile.h"
#include "engine/simulation/LevelSimulation.h"
#include "levelgen/LevelGenerator.h"
#include "levelgen/LevelTreeWriter.h"

using namespace morvi;
using levelgen::LevelGenerator;
using levelgen::LevelPlan;

namespace {

constexpr const char* USAGE = "usage: levelgen OUT_FOLDER [--seed N] [--jobs N] [--world W | --bosses]";
// Seeds a boss level's best way is replayed on.
constexpr std::uint64_t BOSS_REPLAY_SEEDS = 8;

bool number(const std::string& text, long long& value) {
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return !text.empty() && end && *end == '\0';
}

// Plays the written file by its best way, as the game would.
std::string replay(const std::filesystem::path& path, const LevelGenerator::Level& level) {
    const engine::LevelFile file = engine::LevelFile::_readFile(path.string());
    if (!file._valid) return file._error;
    std::vector<engine::LevelSimulation::Action> taps;
    const bool boss = level.plan.role == LevelPlan::Role::Boss;
    for (const auto& cell : boss ? level.boss.bestWay : level.solution.bestWay) {
        engine::LevelSimulation::Action tap;
        tap.x = cell.x;
        tap.y = cell.y;
        taps.push_back(tap);
    }
    engine::LevelSimulation::Options options;
    options.shotSpeed = level.plan.shotSpeed;
    options.levelId = level.plan._levelId();
    if (boss) {
        // With its boss, whatever it draws: the taps the line leaves at the least.
        for (std::uint64_t seed = 0; seed < BOSS_REPLAY_SEEDS; ++seed) {
            options.seed = seed;
            const auto outcome = engine::LevelSimulation::_play(file, taps, options);
            if (outcome.result != "won")
                return "the best way does not win with the boss on seed " + std::to_string(seed);
            if (outcome.tapsLeft < level.boss.tapsLeft)
                return "the best way leaves " + std::to_string(outcome.tapsLeft) + " taps on seed " +
                       std::to_string(seed) + ", not " + std::to_string(level.boss.tapsLeft);
        }
        return {};
    }
    const auto outcome = engine::LevelSimulation::_play(file, taps, options);
    if (outcome.result != "won") return "the best way does not win (" + outcome.result + ")";
    if (outcome.score != level.solution.bestScore || outcome.bestScore != level.solution.bestScore)
        return "the best way scores " + std::to_string(outcome.score) + ", not " +
               std::to_string(level.solution.bestScore);
    // A player who follows the weapon tutorial still wins: the weapon on its
    // cell, then the one tap there if the grid is not clear yet, whatever the
    // big fish's random shots do.
    if (const std::int32_t weapon = LevelGenerator::_tutorialWeapon(level.plan)) {
        engine::LevelSimulation::Action drop;
        drop.type = engine::LevelSimulation::Action::Type::Drop;
        drop.weapon = weapon;
        drop.x = level.plan.focusX;
        drop.y = level.plan.focusY;
        engine::LevelSimulation::Action tap;
        tap.x = drop.x;
        tap.y = drop.y;
        for (std::uint64_t seed = 0; seed < 8; ++seed) {
            options.seed = seed;
            auto played = engine::LevelSimulation::_play(file, {drop}, options);
            if (played.result != "won") played = engine::LevelSimulation::_play(file, {drop, tap}, options);
            if (played.result != "won") return "the weapon tutorial's way does not win (" + played.result + ")";
        }
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    std::filesystem::path out;
    long long seed = static_cast<long long>(LevelGenerator::SHIPPED_SEED);
    long long jobs = std::max(1u, std::thread::hardware_concurrency());
    long long onlyWorld = -1;
    bool onlyBosses = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--bosses") {
            onlyBosses = true;
            continue;
        }
        long long* target = word == "--seed" ? &seed : word == "--jobs" ? &jobs : word == "--world" ? &onlyWorld : nullptr;
        if (target) {
            if (i + 1 >= words.size() || !number(words[i + 1], *target)) {
                std::fprintf(stderr, "%s\n", USAGE);
                return 2;
            }
            ++i;
        } else if (out.empty() && !word.starts_with("--")) {
            out = word;
        } else {
            std::fprintf(stderr, "%s\n", USAGE);
            return 2;
        }
    }
    if (out.empty() || jobs < 1 || onlyWorld >= LevelPlan::WORLDS || (onlyBosses && onlyWorld >= 0)) {
        std::fprintf(stderr, "%s\n", USAGE);
        return 2;
    }

    std::vector<LevelPlan> plans;
    for (std::int32_t world = 0; world < LevelPlan::WORLDS; ++world) {
        if (onlyWorld >= 0 && world != onlyWorld) continue;
        for (std::int32_t index = 0; index < LevelPlan::LEVELS_PER_WORLD[static_cast<std::size_t>(world)]; ++index) {
            LevelPlan plan = LevelPlan::_forSlot(world, index);
            if (!onlyBosses || plan.role == LevelPlan::Role::Boss) plans.push_back(std::move(plan));
        }
    }
    // Slots of one shot speed together, so the workers rarely wait for the speed.
    std::vector<std::size_t> order(plans.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return plans[a].shotSpeed < plans[b].shotSpeed; });

    const auto start = std::chrono::steady_clock::now();
    std::vector<LevelGenerator::Level> levels(plans.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (long long j = 0; j < jobs; ++j)
        workers.emplace_back([&] {
            for (std::size_t k = next++; k < order.size(); k = next++)
                levels[order[k]] = LevelGenerator::_generate(plans[order[k]], static_cast<std::uint64_t>(seed));
        });
    for (std::thread& worker : workers) worker.join();
    const double generateSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    int failures = 0;
    if (onlyWorld < 0 && !onlyBosses && !levelgen::LevelTreeWriter::_writeCategories(out)) {
        std::fprintf(stderr, "levelgen: cannot write the category files under %s\n", out.string().c_str());
        return 1;
    }
    double finalMs = 0;
    double allMs = 0;
    std::size_t moves = 0;
    for (const LevelGenerator::Level& level : levels) {
        const std::string id = level.plan._levelId();
        if (!level.found) {
            std::fprintf(stderr, "levelgen: %s: no grid fits its plan after %d candidates\n", id.c_str(),
                         level.candidates);
            ++failures;
            continue;
        }
        if (!levelgen::LevelTreeWriter::_writeLevel(out, level)) {
            std::fprintf(stderr, "levelgen: %s: cannot be written\n", id.c_str());
            ++failures;
            continue;
        }
        const std::string problem =
            replay(levelgen::LevelTreeWriter::_levelPath(out, level.plan.world, level.plan.index), level);
        if (!problem.empty()) {
            std::fprintf(stderr, "levelgen: %s: %s\n", id.c_str(), problem.c_str());
            ++failures;
        }
        finalMs += level.finalSolveMs;
        allMs += level.solveMs;
        moves += level.solution.moves;
        std::printf("%-26s %-24s taps %2d/%-2d fewest %2d best %5g ways %8llu candidates %4d eased %d states %6zu "
                    "moves %6zu solve %7.1f ms (all candidates %8.1f ms)\n",
                    id.c_str(), level.plan.idea.c_str(), level.taps, level.playTaps, level.solution.fewestTaps,
                    level.solution.bestScore, static_cast<unsigned long long>(level.solution.winningWays),
                    level.candidates, level.eased, level.solution.states, level.solution.moves, level.finalSolveMs,
                    level.solveMs);
        if (level.plan.role == LevelPlan::Role::Boss)
            std::printf("%-26s with the boss: line %s leaves %d taps or more, proved over %s (%zu outcomes, %zu taps "
                        "played), boss actions %d, scores %g to %g\n",
                        id.c_str(), levelgen::LevelSolver::_wayText(level.boss.bestWay).c_str(), level.boss.tapsLeft,
                        level.boss._proofText().c_str(), level.boss.outcomes, level.boss.moves, level.boss.turns,
                        level.boss.minScore, level.boss.bestScore);
    }
    std::printf("levels %zu, failures %d; solving the kept levels: %.1f s of work (%zu taps played); "
                "all candidates: %.1f s of work; wall time %.1f s on %lld workers\n",
                levels.size(), failures, finalMs / 1000, moves, allMs / 1000, generateSeconds, jobs);
    return failures == 0 ? 0 : 1;
}
