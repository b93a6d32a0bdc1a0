// The shipped level tree: its shape, every level's file, its plan, its best
// way played as the game plays it (a boss level's with its boss, on a few
// seeds), and an exhaustive solve that nothing beats the listed best score.
// The proofs that a boss level's line wins whatever the boss draws are the
// level generator's, recorded in the file. Sanitizer builds solve a sample
// only.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/level/LevelFile.h"
#include "engine/core/vo/FishBlackHoleVO.h"
#include "engine/core/vo/FishLifesVO.h"
#include "engine/simulation/LevelSimulation.h"
#include "levelgen/LevelGenerator.h"
#include "levelgen/LevelPlan.h"
#include "levelgen/LevelSolver.h"
#include "levelgen/LevelTreeWriter.h"

namespace {

using morvi::engine::LevelFile;
using morvi::engine::LevelSimulation;
using morvi::engine::SettingsVO;
using morvi::levelgen::LevelGenerator;
using morvi::levelgen::LevelPlan;
using morvi::levelgen::LevelSolver;

#ifdef MORVI_SANITIZED_BUILD
// Among the 330 levels a step of 15 picks indexes 0, 15, 30 up to 315, so 22 levels, less the boss
// levels among them.
constexpr std::size_t SOLVE_EVERY = 15;
#else
constexpr std::size_t SOLVE_EVERY = 1;
#endif

// The url attributes in the category files begin with this prefix; onDisk swaps it for the folder
// the tests read from.
const std::string GAME_PREFIX = "asset/sources/levels/";

// "asset/sources/levels/classic/a.xml" becomes MORVI_LEVELS_DIR followed by "/classic/a.xml". The
// prefix ends in a slash, so one is put back by hand.
std::string onDisk(const std::string& gamePath) {
    EXPECT_TRUE(gamePath.starts_with(GAME_PREFIX)) << gamePath;
    return std::string(MORVI_LEVELS_DIR) + "/" + gamePath.substr(GAME_PREFIX.size());
}

// The plan is worked out from the level's slot and the file is read from disk, so the tests can
// hold one against the other.
struct Shipped {
    LevelPlan plan;
    std::string path;
    LevelFile file;
};

// The tree as the source-XML loader reads it, the levels in document order.
const std::vector<Shipped>& shippedLevels() {
    // The tree is read once, on the first call, and shared by the tests through a const reference.
    // A category file that fails to load gives an empty list, which the count of 330 in the shape
    // test reports.
    static const std::vector<Shipped> levels = [] {
        std::vector<Shipped> all;
        pugi::xml_document index;
        if (!index.load_file((std::string(MORVI_LEVELS_DIR) + "/categoryMain.xml").c_str())) return all;
        const pugi::xml_node category = index.first_child().child("category");
        pugi::xml_document classic;
        if (!classic.load_file(onDisk(category.attribute("url").value()).c_str())) return all;
        std::int32_t world = 0;
        for (const pugi::xml_node worldNode : classic.first_child().children("world")) {
            std::int32_t position = 0;
            for (const pugi::xml_node levelNode : worldNode.children("level")) {
                // The world is tested first because it indexes LEVELS_PER_WORLD. Levels beyond the
                // planned worlds or counts are left out here, as they have no slot to make a plan
                // for.
                if (world < LevelPlan::WORLDS &&
                    position < LevelPlan::LEVELS_PER_WORLD[static_cast<std::size_t>(world)]) {
                    const std::string path = onDisk(levelNode.attribute("url").value());
                    // A level whose file can't be read as valid still gets its entry, so the later
                    // tests meet it through _valid instead of silently passing over it.
                    all.push_back({LevelPlan::_forSlot(world, position), path, LevelFile::_readFile(path)});
                }
                // The position counts skipped levels too, so a slot is the level's place in the
                // document.
                ++position;
            }
            ++world;
        }
        return all;
    }();
    return levels;
}

// "2,1;3,3" gives the cells (2,1) and (3,3), and an empty text gives no cells. One step without a
// comma empties the whole result, so a damaged way can't pass as a shorter one.
std::vector<std::pair<std::int32_t, std::int32_t>> cellsOf(const std::string& bestWay) {
    std::vector<std::pair<std::int32_t, std::int32_t>> cells;
    std::stringstream steps(bestWay);
    std::string step;
    while (std::getline(steps, step, ';')) {
        const std::size_t comma = step.find(',');
        if (comma == std::string::npos) return {};
        cells.emplace_back(std::stoi(step.substr(0, comma)), std::stoi(step.substr(comma + 1)));
    }
    return cells;
}

// The taps the simulation grants, which it works out from the file and the level id together.
// Where the number written in the file is meant, the tests read _lifes instead.
std::int32_t playTaps(const Shipped& level) { return LevelSimulation::_levelTaps(level.file, level.plan._levelId()); }

bool isBoss(const Shipped& level) { return level.plan.role == LevelPlan::Role::Boss; }

// Seeds a boss level's best way is played on with its boss.
constexpr std::uint64_t BOSS_SEEDS = 4;

TEST(ShippedLevels, TheTreeHasTheShapeTheGameExpects) {
    pugi::xml_document index;
    ASSERT_TRUE(index.load_file((std::string(MORVI_LEVELS_DIR) + "/categoryMain.xml").c_str()));
    const pugi::xml_node category = index.first_child().child("category");
    EXPECT_STREQ(category.attribute("categoryID").value(), "classic");
    pugi::xml_document classic;
    ASSERT_TRUE(classic.load_file(onDisk(category.attribute("url").value()).c_str()));
    std::vector<std::pair<std::string, std::size_t>> worlds;
    for (const pugi::xml_node world : classic.first_child().children("world")) {
        // The range has no size of its own, so the levels are counted by walking it.
        const auto levels = world.children("level");
        worlds.emplace_back(world.attribute("type").value(),
                            static_cast<std::size_t>(std::distance(levels.begin(), levels.end())));
    }
    // The six playable worlds add up to 30 + 30 + 45 + 60 + 75 + 90 = 330 levels; the seventh is
    // announced and has none.
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"playAble", 30}, {"playAble", 30}, {"playAble", 45}, {"playAble", 60},
        {"playAble", 75}, {"playAble", 90}, {"comingSoon", 0}};
    EXPECT_EQ(worlds, expected);
    // The tests that loop over this list would pass on an empty one, so the full count is pinned
    // here.
    EXPECT_EQ(shippedLevels().size(), 330u);
}

TEST(ShippedLevels, EveryFileIsValidAndKeepsToThePieceRules) {
    for (const Shipped& level : shippedLevels()) {
        SCOPED_TRACE(level.path);
        // An invalid file ends the test, since the checks on its grid and pieces would mean
        // nothing. The later expectations only record their failure and go on.
        ASSERT_TRUE(level.file._valid) << level.file._error;
        EXPECT_TRUE(level.file._warnings.empty());
        EXPECT_EQ(level.file._gridX, 6);
        EXPECT_EQ(level.file._gridY, 6);
        std::set<std::pair<std::int32_t, std::int32_t>> cells;
        for (const auto& piece : level.file._settings) {
            // emplace reports false in second when the cell is already in the set.
            EXPECT_TRUE(cells.emplace(piece->_xGrid, piece->_yGrid).second) << "two pieces on one cell";
            EXPECT_NE(piece->_id, SettingsVO::FISH_SHOT);
            EXPECT_NE(piece->_id, SettingsVO::FISH_BIG_IMPLOSION);
            EXPECT_NE(piece->_id, SettingsVO::FISH_TIME_RELEASE4);
            if (const auto* fish = dynamic_cast<const morvi::engine::FishLifesVO*>(piece.get())) {
                // The technic skin draws lives as one digit, 0 to 5.
                EXPECT_GE(fish->_lifes, 1);
                EXPECT_LE(fish->_lifes, 5);
                // These two kinds have tighter limits on top of the general 1 to 5: at most 4
                // lives for the cross fish and 2 for the diagonal one.
                if (piece->_id == SettingsVO::FISH_CROSS) {
                    EXPECT_LE(fish->_lifes, 4);
                }
                if (piece->_id == SettingsVO::FISH_CROSS_DIAGONAL) {
                    EXPECT_LE(fish->_lifes, 2);
                }
            }
            if (const auto* hole = dynamic_cast<const morvi::engine::FishBlackHoleVO*>(piece.get())) {
                EXPECT_GE(hole->_createLifes, 1);
                EXPECT_LE(hole->_createLifes, 4);
            }
        }
    }
}

TEST(ShippedLevels, EveryLevelKeepsToItsPlan) {
    for (const Shipped& level : shippedLevels()) {
        SCOPED_TRACE(level.path);
        const LevelPlan& plan = level.plan;
        const std::vector<std::int32_t> allowed = plan._allowedKinds();
        std::array<std::int32_t, 12> counts{};
        std::int32_t iced = 0;
        for (const auto& piece : level.file._settings) {
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), piece->_id), allowed.end())
                << "kind " << piece->_id << " is not in the plan";
            // The clamp keeps an unexpected id inside the twelve counters: 14 would count as 11.
            // The check above looks at the real id.
            ++counts[static_cast<std::size_t>(std::clamp(piece->_id, 0, 11))];
            if (const auto* fish = dynamic_cast<const morvi::engine::FishLifesVO*>(piece.get()))
                iced += fish->_freeze ? 1 : 0;
        }
        EXPECT_TRUE(plan.taps.holds(level.file._lifes)) << level.file._lifes << " taps";
        // A lesson's own piece is there.
        for (std::int32_t kind = 1; kind < 12; ++kind)
            EXPECT_GE(counts[static_cast<std::size_t>(kind)], plan.kinds[static_cast<std::size_t>(kind)].lo)
                << "kind " << kind;
        EXPECT_GE(iced, plan.iced.lo);
        EXPECT_LE(iced, plan.iced.hi);
        const auto way = cellsOf(level.file._bestWay);
        // front() below needs at least one step. A way that cellsOf could not split also ends up
        // empty and stops here.
        ASSERT_FALSE(way.empty()) << level.file._bestWay;
        switch (plan.role) {
            case LevelPlan::Role::TapHand:
                EXPECT_EQ(way.front(), std::make_pair(plan.focusX, plan.focusY)) << "the hand points elsewhere";
                break;
            case LevelPlan::Role::WeaponTutorial: {
                // Both numbers must be 1: the one in the file and the one the simulation grants
                // for this level id.
                EXPECT_EQ(level.file._lifes, 1);
                EXPECT_EQ(playTaps(level), 1);
                const bool fishUnderTheWeapon = std::any_of(
                    level.file._settings.begin(), level.file._settings.end(), [&](const auto& piece) {
                        return piece->_id == SettingsVO::FISH_CROSS && piece->_xGrid == plan.focusX &&
                               piece->_yGrid == plan.focusY;
                    });
                EXPECT_TRUE(fishUnderTheWeapon);
                // Following the tutorial wins: the weapon on its cell, then
                // the one tap there if needed, whatever the random shots do.
                LevelSimulation::Action drop;
                drop.type = LevelSimulation::Action::Type::Drop;
                drop.weapon = LevelGenerator::_tutorialWeapon(plan);
                drop.x = plan.focusX;
                drop.y = plan.focusY;
                // An action is a tap unless its type is set, so the cell is enough here.
                LevelSimulation::Action tap;
                tap.x = plan.focusX;
                tap.y = plan.focusY;
                LevelSimulation::Options options;
                options.shotSpeed = plan.shotSpeed;
                options.levelId = plan._levelId();
                for (std::uint64_t seed = 0; seed < 8; ++seed) {
                    options.seed = seed;
                    LevelSimulation::Outcome played = LevelSimulation::_play(level.file, {drop}, options);
                    // The drop may win by itself. If it doesn't, the level is played again from
                    // the start with the same seed, this time with the tap after the drop.
                    if (played.result != "won") played = LevelSimulation::_play(level.file, {drop, tap}, options);
                    EXPECT_EQ(played.result, "won") << "seed " << seed;
                }
                break;
            }
            case LevelPlan::Role::Boss: {
                // The file carries the boss's taps; the boss adds cross fish
                // to empty cells or lives to fish below 4.
                EXPECT_EQ(level.file._lifes, LevelPlan::_bossTaps(plan._levelId()));
                // All pieces must be of kind 0, plain fish with lives; the cast to FishLifesVO
                // below relies on it.
                EXPECT_EQ(counts[0], static_cast<std::int32_t>(level.file._settings.size()));
                // Twelve pieces on the 36 cells of the grid leave at least 24 empty for the boss
                // to add fish to.
                EXPECT_LE(level.file._settings.size(), 12u);
                for (const auto& piece : level.file._settings)
                    EXPECT_LT(static_cast<const morvi::engine::FishLifesVO&>(*piece)._lifes, 4);
                // Its line was proved to win whatever the boss draws, and leaves the taps the plan asks for.
                pugi::xml_document file;
                // The proof is read straight from the XML, apart from the loaded LevelFile. A
                // missing attribute reads as an empty text and fails the check below.
                ASSERT_TRUE(file.load_file(level.path.c_str()));
                const std::string proof = file.child("level").attribute("bossProof").value();
                EXPECT_TRUE(proof == "every draw" || proof == "1000 seeds") << proof;
                // The spare taps are those left when the whole way is played: 14 taps and a way of
                // three steps leave 11.
                EXPECT_TRUE(plan.spare.holds(playTaps(level) - static_cast<std::int32_t>(way.size())));
                break;
            }
            default: break;
        }
    }
}

// One thread plays the best ways: the shot speed is the game's one setting.
TEST(ShippedLevels, EveryBestWayWinsWithTheListedBestScore) {
    for (const Shipped& level : shippedLevels()) {
        SCOPED_TRACE(level.path);
        ASSERT_TRUE(level.file._valid);
        std::vector<LevelSimulation::Action> taps;
        for (const auto& [x, y] : cellsOf(level.file._bestWay)) {
            LevelSimulation::Action tap;
            tap.x = x;
            tap.y = y;
            taps.push_back(tap);
        }
        // A way longer than the granted taps could not be played to its end, so there is no point
        // in running it.
        ASSERT_LE(static_cast<std::int32_t>(taps.size()), playTaps(level));
        LevelSimulation::Options options;
        options.shotSpeed = level.plan.shotSpeed;
        options.levelId = level.plan._levelId();
        if (isBoss(level)) {
            // With its boss the line wins on every seed, leaving its taps at the
            // least; what it scores varies with the boss's fish, within the listed scores.
            for (std::uint64_t seed = 0; seed < BOSS_SEEDS; ++seed) {
                // Only the seed changes between the rounds; level, taps and shot speed stay the
                // same.
                options.seed = seed;
                const LevelSimulation::Outcome outcome = LevelSimulation::_play(level.file, taps, options);
                EXPECT_EQ(outcome.result, "won") << "seed " << seed;
                // This is a lower bound because a lucky draw may win before the last step. With 14
                // taps and three steps, at least 11 must remain.
                EXPECT_GE(outcome.tapsLeft, playTaps(level) - static_cast<std::int32_t>(taps.size())) << "seed " << seed;
                EXPECT_GT(outcome.minScore, 0);
                EXPECT_LE(outcome.minScore, outcome.bestScore);
                // The way must be playable step by step; a refused tap would mean that the win
                // came from fewer taps than listed.
                for (const auto& played : outcome.actions) EXPECT_TRUE(played.accepted) << played.refused;
            }
            continue;
        }
        const LevelSimulation::Outcome outcome = LevelSimulation::_play(level.file, taps, options);
        EXPECT_EQ(outcome.result, "won");
        EXPECT_EQ(outcome.score, outcome.bestScore);
        // Only wins of the best score are listed.
        EXPECT_EQ(outcome.minScore, outcome.bestScore);
        // Without this, a level that scores 0 and lists 0 would satisfy the equalities above.
        EXPECT_GT(outcome.bestScore, 0);
        for (const auto& played : outcome.actions) EXPECT_TRUE(played.accepted) << played.refused;
    }
}

TEST(ShippedLevels, NoTapSequenceBeatsTheListedBestScore) {
    const std::vector<Shipped>& levels = shippedLevels();
    ASSERT_FALSE(levels.empty());
    // The flag tells a level that a worker really solved from one that still holds the empty
    // default solution.
    struct Result {
        LevelSolver::Solution solution;
        bool solved = false;
    };
    // The vector has its full size before the threads start and is never resized. Each worker
    // writes only to the elements it claimed, so no lock is needed.
    std::vector<Result> results(levels.size());
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0 when the number is unknown; max then still gives two
    // workers.
    const unsigned threads = std::max(2u, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            // fetch_add hands each index to one worker only. With a step of 15 the workers get 0,
            // 15, 30 and so on, and a value past the end stops the worker that drew it.
            for (std::size_t k = next.fetch_add(SOLVE_EVERY); k < levels.size(); k = next.fetch_add(SOLVE_EVERY)) {
                // A boss level's listed scores are its line's with the boss, not the grid's alone.
                if (!levels[k].file._valid || isBoss(levels[k])) continue;
                results[k].solution = LevelSolver::_solve(levels[k].file, playTaps(levels[k]), levels[k].plan.shotSpeed);
                results[k].solved = true;
            }
        });
    // The results are read only after every worker has finished. The assertions wait until then
    // too, so they run on the test's own thread and in level order.
    for (std::thread& worker : workers) worker.join();

    // The same step as in the workers, so this visits exactly the indexes they claimed, and boss
    // levels are skipped in both places.
    for (std::size_t k = 0; k < levels.size(); k += SOLVE_EVERY) {
        const Shipped& level = levels[k];
        if (isBoss(level)) continue;
        SCOPED_TRACE(level.path);
        // A level with an invalid file was passed over by the workers and fails here.
        ASSERT_TRUE(results[k].solved);
        const LevelSolver::Solution& solution = results[k].solution;
        // A search that gave up at its limit proves nothing about the best score, so completeness
        // is checked before the score.
        ASSERT_TRUE(solution.complete);
        ASSERT_TRUE(solution.winnable);
        // Equality works both ways: no tap sequence scores more than the listed best, and the
        // listed best can really be reached.
        EXPECT_EQ(solution.bestScore, LevelSimulation::_scoreRange(level.file).second);
        // The curve the plan asks for: spare taps, the best chain, a second
        // win that still earns stars.
        LevelGenerator::Level solved;
        solved.plan = level.plan;
        // The level is put together from the shipped file and the fresh solution, so the
        // generator's own check can judge it as if it had just been made. It needs the taps in the
        // file and the taps granted in play.
        solved.taps = level.file._lifes;
        solved.playTaps = playTaps(level);
        solved.solution = solution;
        // An empty text means that the level fits its plan; otherwise the text appears in the
        // failure.
        EXPECT_EQ(LevelGenerator::_misfit(level.plan, solved, 0), "");
    }
}

}  // namespace

namespace {

// The files are the generator's own: the first world, made again from the
// shipped seed, comes out byte for byte as shipped.
TEST(ShippedLevels, TheFirstWorldRegeneratesFromItsSeed) {
#ifdef MORVI_SANITIZED_BUILD
    // A sanitizer build makes only the first three levels again, since generating is slow there.
    const std::int32_t levels = 3;
#else
    const std::int32_t levels = LevelPlan::LEVELS_PER_WORLD[0];
#endif
    for (std::int32_t index = 0; index < levels; ++index) {
        const LevelGenerator::Level level =
            LevelGenerator::_generate(LevelPlan::_forSlot(0, index), LevelGenerator::SHIPPED_SEED);
        // Without a found level there is no text worth comparing.
        ASSERT_TRUE(level.found) << index;
        const std::string path = morvi::levelgen::LevelTreeWriter::_levelPath(MORVI_LEVELS_DIR, 0, index).string();
        // Binary mode keeps line ends as they are on disk, so the comparison is byte for byte on
        // every platform.
        std::ifstream file(path, std::ios::binary);
        ASSERT_TRUE(file) << path;
        // The extra parentheses around the first argument keep this from being parsed as a
        // function declaration. The stream buffer iterators copy whitespace too.
        const std::string shippedText((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(morvi::levelgen::LevelTreeWriter::_levelText(level), shippedText) << path;
    }
}

}  // namespace
