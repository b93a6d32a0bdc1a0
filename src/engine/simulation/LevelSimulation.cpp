/*
 * Plays a level without a renderer and records what happened. _play checks the level and the
 * actions, sets the global shot speed and hands over to a Run, which builds the engine, the level
 * play and, where the level has one, the boss, and then steps them in that order each frame.
 * Signal listeners fill in combos, move ends and the result while the loop runs; the totals are
 * read after it. The engine and the boss draw from one seeded generator, so changing the order or
 * number of draws changes the outcome for a given seed.
 */
#include "engine/simulation/LevelSimulation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "engine/boss/BossRoster.h"
#include "engine/boss/BossRules.h"
#include "engine/core/GameEngine.h"
#include "engine/core/level/LevelFile.h"
#include "engine/core/managers/BasicManager.h"
#include "engine/core/managers/BossTransformMediator.h"
#include "engine/core/managers/SuperWeaponManagers.h"
#include "engine/core/managers/SuperWeaponTransformDefault.h"
#include "engine/core/vo/FishLifesVO.h"
#include "engine/gameLogic/GameLogicClassic.h"
#include "engine/gameLogic/GameSuperWeaponLogic.h"
#include "engine/gameLogic/ScoreCalculator.h"
#include "foundation/Constants.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::engine {

namespace {

// The levels whose single tap stays single.
constexpr const char* kSingleTapLevels[] = {"classic/world_0/level_23", "classic/world_2/level_0"};

// The shot speed is a global of the game's configuration; a run borrows it.
class ShotSpeedForRun {
public:
    // The old speed is saved before the body overwrites it, and the destructor puts it back even
    // when the run throws.
    explicit ShotSpeedForRun(std::int32_t speed) : m_saved(foundation::Constants::_FISH_SHOT_SPEED) {
        foundation::Constants::_FISH_SHOT_SPEED = speed;
    }
    ~ShotSpeedForRun() { foundation::Constants::_FISH_SHOT_SPEED = m_saved; }
    ShotSpeedForRun(const ShotSpeedForRun&) = delete;
    ShotSpeedForRun& operator=(const ShotSpeedForRun&) = delete;

private:
    std::int32_t m_saved;
};

// A whole score prints as a whole number.
nlohmann::ordered_json number(double value) {
    // 41.0 becomes 41, while 0.5 stays a double. The bound lies just under 2^53, up to which a
    // double holds every whole number exactly, and it keeps infinities and values too large for
    // the integer type out of the cast.
    if (std::floor(value) == value && std::abs(value) < 9.0e15) return static_cast<std::int64_t>(value);
    return value;
}

bool isTappableKind(std::int32_t kind) {
    // Shots have no tap area; rocks and time bombs send no taps.
    return kind != SettingsVO::FISH_SHOT && kind != SettingsVO::FISH_ROCK && kind != SettingsVO::FISH_TIME_RELEASE4;
}

bool isIced(const SettingsPtr& record) {
    const auto* fish = dynamic_cast<const FishLifesVO*>(record.get());
    return fish && fish->_freeze;
}

// The piece a touch on the cell reaches: the front-most tap area that is
// switched on. A black hole's area lies behind the others; of the rest the
// newest is in front. An iced piece's area is switched off.
SettingsPtr tapTarget(const GameEngine& engine, std::int32_t x, std::int32_t y, std::string& refused) {
    const std::vector<SettingsPtr>& onCell = engine._getEntitiesOnGrid(x, y);
    SettingsPtr blackHole;
    bool iced = false;
    // Starts at the back of the list, where the newest piece is expected. An iced piece is passed
    // over, so one behind it can still take the tap, and a black hole is only set aside until the
    // rest has been searched: a black hole under an iced fish is returned, and refused stays
    // empty.
    for (auto record = onCell.rbegin(); record != onCell.rend(); ++record) {
        if (!isTappableKind((*record)->_id)) continue;
        if (isIced(*record)) {
            iced = true;
            continue;
        }
        if ((*record)->_id == SettingsVO::FISH_BLACK_HOLE) {
            if (!blackHole) blackHole = *record;
            continue;
        }
        return *record;
    }
    if (blackHole) return blackHole;
    refused = iced ? "iced" : "nothing to tap";
    return nullptr;
}

class Run {
    using Options = LevelSimulation::Options;
    using Action = LevelSimulation::Action;
    using Outcome = LevelSimulation::Outcome;

public:
    // The engine's random source takes the top 53 bits of a 64-bit draw and scales them by 2^-53,
    // which gives a double from 0 up to but not including 1.
    Run(const LevelFile& level, const Options& options)
        : m_level(level),
          m_options(options),
          m_random(options.seed),
          m_engine([this] { return static_cast<double>(m_random() >> 11) * 0x1.0p-53; }) {
        // Must come before the level play is made: ScoreCalculator looks up its managers once, in
        // its constructor, and skips empty slots, so super weapons installed later would burst
        // fish without lengthening a combo.
        SuperWeaponManagers::_installIn(m_engine);
        m_logic = std::make_unique<GameLogicClassic>(m_engine, nullptr);
        m_weapons = std::make_unique<GameSuperWeaponLogic>(m_engine);

        m_engine.SIGNAL_CHANGE_CALCULATING_STATUS.add([this](bool calculating) {
            if (!calculating) m_outcome.moveEnds.push_back(m_frame);
        });
        ScoreCalculator& score = m_logic->_getScoreCalculator();
        // SIGNAL_END_COMBO carries no length, so the latest one is remembered here. After the
        // loop, a value other than 0 means a combo was still open.
        score.SIGNAL_PREVIEW_SCORE_FROM_FISHIES.add([this](double, std::int32_t length) { m_openCombo = length; });
        score.SIGNAL_END_COMBO.add([this] {
            m_outcome.combos.push_back(m_openCombo);
            m_openCombo = 0;
        });
        m_logic->SIGNAL_LEVEL_COMPLETED.add([this](bool victory, const std::string& rank) {
            // The game leaves the level at its first result.
            if (m_outcome.resultFrame >= 0) return;
            m_outcome.result = victory ? "won" : "lost";
            m_outcome.rank = rank;
            m_outcome.resultFrame = m_frame;
        });
        // A boss listens last, as in the game; its exit and rewards are pictures only.
        m_boss = BossRoster::_makeRules(options.levelId);
        if (m_boss) {
            m_boss->_init(m_engine, m_logic.get(), [this](std::int32_t count) { return draw(count); },
                          [this](BossRules::GridPoint) {
                              // The + 1 makes the longest flight possible: draw(n) yields 0 to n -
                              // 1, so the sum runs from the minimum to the maximum inclusive.
                              return BossRules::MIN_FLIGHT_FRAMES +
                                     draw(BossRules::MAX_FLIGHT_FRAMES - BossRules::MIN_FLIGHT_FRAMES + 1);
                          });
            m_logic->SIGNAL_LEVEL_INFO_FROM_BOOS.add([this](bool, const std::string&) { m_logic->_bossSayLevelCompleted(); });
        }
    }

    ~Run() {
        // Runs before any member is destroyed, so the engine and the level play handed to the boss
        // still exist.
        if (m_boss) m_boss->_dispose();
    }

    Outcome play(const std::vector<Action>& actions) {
        const auto [minScore, bestScore] = LevelSimulation::_scoreRange(m_level);
        m_outcome.minScore = minScore;
        m_outcome.bestScore = bestScore;
        m_outcome.taps = LevelSimulation::_levelTaps(m_level, m_options.levelId);

        // As the game starts a level: the level play first, then the grid.
        m_logic->_setClassicLevel();
        m_logic->_setLifes(m_outcome.taps);
        m_logic->_setGoldRewardOnFinishLevel(false);
        m_logic->_setMinMaxScore(minScore, bestScore);
        if (m_boss) m_logic->_setBossLevel(m_boss->_getAch1(), m_boss->_getAch2(), m_boss->_getAch3(), m_boss->_getAch4());
        m_level._createIn(m_engine);

        std::size_t next = 0;
        std::int32_t lastActionFrame = 0;
        while (m_frame < m_options.maxFrames) {
            ++m_frame;
            // At most one action a frame, in list order. An action whose frame has passed goes at
            // the next chance, so two given for frame 10 are applied at 10 and 11, and one that is
            // still waiting holds back those behind it.
            if (next < actions.size() && m_frame > lastActionFrame && isDue(actions[next])) {
                apply(actions[next]);
                lastActionFrame = m_frame;
                ++next;
            }
            // The action comes before the step, so the engine already works on it in the same
            // frame.
            m_engine._update();
            m_logic->_update();
            if (m_boss) m_boss->_update();
            // Actions left over at the result are dropped and do not appear in the outcome.
            if (m_outcome.resultFrame >= 0) break;
            // Quiet ends the run only once the list is used up; while an action waits for a later
            // frame, the idle frames are run and counted. Reaching maxFrames instead leaves the
            // result "unfinished".
            if (next == actions.size() && isQuiet()) break;
        }
        m_outcome.frames = m_frame;
        // Covers closed combos only; the points of one still open are left out, and its length is
        // reported separately.
        m_outcome.score = m_logic->_getScoreCalculator()._getTotalScore();
        m_outcome.openCombo = m_openCombo;
        m_outcome.tapsLeft = m_logic->_getLifesCurrent();
        return m_outcome;
    }

private:
    bool isDue(const Action& action) const {
        if (action.frame > 0) return m_frame >= action.frame;
        return !m_engine._isCalculating() && !m_logic->_isResultCheckDue();
    }

    // Nothing more can happen without a tap.
    bool isQuiet() const {
        // These casts are unchecked: they rely on _installIn having put exactly these types under
        // the two ids. Installing another class there means changing this method too.
        const auto* transform = static_cast<const SuperWeaponTransformDefault*>(
            m_engine._getManagerSuperWeapon(BasicManager::SUPERWEAPON_TRANSFORM));
        const auto* boss =
            static_cast<const BossTransformMediator*>(m_engine._getManagerSuperWeapon(BasicManager::BOSS_TRANSFORM));
        // Also waits for the check for no lifes left, which isDue does not, so that a pending loss
        // is reported before the run stops.
        return !m_engine._isCalculating() && !m_logic->_isResultCheckDue() && !m_logic->_isNoLifesCheckDue() &&
               transform->_isIdle() && boss->_isIdle() && (!m_boss || m_boss->_isIdle());
    }

    // The boss's draws come from the run's seeded source, as the big fish's do.
    std::int32_t draw(std::int32_t count) {
        // The value is below 1, so the result runs from 0 to count - 1: with a count of 4, 0.6
        // gives 2.4 and is cut to 2. The count must be at least 1.
        const double value = static_cast<double>(m_random() >> 11) * 0x1.0p-53;
        return std::min(count - 1, static_cast<std::int32_t>(value * count));
    }

    // Each action is used up here whether or not it has an effect: a refused tap is recorded with
    // its reason and not tried again.
    void apply(const Action& action) {
        LevelSimulation::ActionResult result;
        result.action = action;
        result.frame = m_frame;
        if (action.type == Action::Type::Drop) {
            // As the HUD's drag does: taps off while dragging, on again at the
            // release whatever the taps left, then the drop itself.
            m_engine._activateMouseEvents(false);
            m_engine._activateMouseEvents(true);
            m_weapons->_createSuperWeapon(action.x, action.y, action.weapon);
            // Reached only if the drop did not throw; unlike a tap, a drop is not refused because
            // a move is running.
            result.accepted = true;
        } else if (const SettingsPtr target = tapTarget(m_engine, action.x, action.y, result.refused)) {
            bool reached = false;
            // Read before the click, since the click may itself start a move.
            const bool running = m_engine._isCalculating();
            {
                // The click's success is read from this signal, which has to fire during the call.
                // The inner block limits the watch to this one click.
                const platform::Connection watch = m_engine.SIGNAL_CLICK_ON_ENTITY_BEFORE_REMOVE.connect(
                    [&reached](const SettingsPtr&) { reached = true; });
                m_engine._clickOnEntity(target);
            }
            result.accepted = reached;
            // With a target found and no move running, a click that does not get through is put
            // down to taps being off.
            if (!reached) result.refused = running ? "move running" : "no taps";
        }
        m_outcome.actions.push_back(std::move(result));
    }

    // Held by reference, so the level must outlive the run.
    const LevelFile& m_level;
    Options m_options;
    // Declared before the engine, whose random source draws from it, so it is seeded first and
    // destroyed later.
    std::mt19937_64 m_random;
    // Declared before the level play, which listens to it, so that it outlives it.
    GameEngine m_engine;
    std::unique_ptr<GameLogicClassic> m_logic;
    std::unique_ptr<GameSuperWeaponLogic> m_weapons;
    std::unique_ptr<BossRules> m_boss;
    Outcome m_outcome;
    std::int32_t m_frame = 0;
    std::int32_t m_openCombo = 0;
};

}  // namespace

std::int32_t LevelSimulation::_levelTaps(const LevelFile& level, const std::string& levelId) {
    // On a boss level the taps in the file are ignored. The boss's own number still passes through
    // the single-tap rule below.
    if (const std::unique_ptr<BossRules> boss = BossRoster::_makeRules(levelId))
        return _levelTaps(boss->_getLifesInLevel(), levelId);
    return _levelTaps(level._lifes, levelId);
}

std::int32_t LevelSimulation::_levelTaps(std::int32_t taps, const std::string& levelId) {
    // Only 1 is ever changed: 5 stays 5 and 0 stays 0, while 1 becomes 2 unless the id is listed.
    // An empty id is not listed, so it gets 2.
    if (taps != 1) return taps;
    for (const char* single : kSingleTapLevels)
        if (levelId == single) return 1;
    return 2;
}

std::pair<double, double> LevelSimulation::_scoreRange(const LevelFile& level) {
    double lowest = std::numeric_limits<double>::infinity();
    double best = -std::numeric_limits<double>::infinity();
    for (const std::vector<std::int32_t>& solution : level._solutions) {
        double value = 0;
        // Each solution is a list of combo lengths. With {3, 1} and {4} the sums are 41 + 8 = 49
        // and 59, so the range is 49 to 59. A length over 36 adds 0, and one below 1 throws.
        for (std::int32_t length : solution) value += ScoreCalculator::_scoreComboFunction(length);
        lowest = std::min(lowest, value);
        best = std::max(best, value);
    }
    // Without solutions both limits would still be infinite.
    if (level._solutions.empty()) return {0, 0};
    return {lowest, best};
}

// Reports the first problem found and stops. A frame beyond maxFrames is no problem here; such an
// action is simply not reached.
std::string LevelSimulation::_checkActions(const LevelFile& level, const std::vector<Action>& actions) {
    for (const Action& action : actions) {
        const std::string cell = std::to_string(action.x) + "," + std::to_string(action.y);
        const bool drop = action.type == Action::Type::Drop;
        if (drop && action.weapon != BasicManager::SUPERWEAPON_TRANSFORM &&
            action.weapon != BasicManager::SUPERWEAPON_IMPLOSION)
            return "super weapon " + std::to_string(action.weapon) + " is not 15 (transform) or 16 (implosion)";
        if (action.x < 0 || action.y < 0 || action.x >= level._gridX || action.y >= level._gridY)
            return std::string(drop ? "drop on " : "tap on ") + cell + " lies outside the " +
                   std::to_string(level._gridX) + " x " + std::to_string(level._gridY) + " grid";
        if (action.frame < 0) return "frame " + std::to_string(action.frame) + " of " + cell + " is before the first";
    }
    return {};
}

LevelSimulation::Outcome LevelSimulation::_play(const LevelFile& level, const std::vector<Action>& actions,
                                                const Options& options) {
    // Tested first, because the action check relies on the level's grid size.
    if (!level._valid) throw platform::IllegalOperationError("an invalid level cannot be played");
    const std::string problem = _checkActions(level, actions);
    if (!problem.empty()) throw platform::IllegalOperationError(problem);
    // Declared before the run, so the speed is set while the engine is built and restored only
    // after the run is destroyed.
    const ShotSpeedForRun speed(options.shotSpeed);
    Run run(level, options);
    return run.play(actions);
}

LevelSimulation::Outcome LevelSimulation::_play(const LevelFile& level, const std::vector<Action>& actions) {
    return _play(level, actions, Options());
}

nlohmann::ordered_json LevelSimulation::Outcome::_toJson() const {
    // The ordered type keeps keys in the order they are added, so moving a line below changes the
    // output.
    nlohmann::ordered_json out;
    out["result"] = result;
    // An empty rank is written as null, as is resultFrame without a result, so both keys are
    // present in every output.
    out["rank"] = rank.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(rank);
    out["score"] = number(score);
    out["minScore"] = number(minScore);
    out["bestScore"] = number(bestScore);
    out["combos"] = combos;
    out["openCombo"] = openCombo;
    out["taps"] = taps;
    out["tapsLeft"] = tapsLeft;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ActionResult& applied : actions) {
        nlohmann::ordered_json entry;
        if (applied.action.type == Action::Type::Drop) {
            // A drop keeps the weapon id and the cell under separate keys, while a tap holds its
            // cell directly; readers can tell them apart by the key.
            entry["drop"] = applied.action.weapon;
            entry["cell"] = {applied.action.x, applied.action.y};
        } else {
            entry["tap"] = {applied.action.x, applied.action.y};
        }
        entry["frame"] = applied.frame;
        entry["accepted"] = applied.accepted;
        if (!applied.refused.empty()) entry["refused"] = applied.refused;
        list.push_back(std::move(entry));
    }
    out["actions"] = std::move(list);
    out["moveEnds"] = moveEnds;
    out["resultFrame"] = resultFrame >= 0 ? nlohmann::ordered_json(resultFrame) : nlohmann::ordered_json();
    out["frames"] = frames;
    return out;
}

}  // namespace morvi::engine
