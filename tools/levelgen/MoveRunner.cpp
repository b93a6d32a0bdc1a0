/*
 * Plays one tap on a grid with the game's engine and reports what came of it. Each tap builds its
 * own engine from copies of the pieces, runs it frame by frame until it rests, with the boss's
 * turn if there is one, and copies the resulting grid out. No state passes between taps except
 * through the grid and the boss's turn state, which the caller hands on. _tapCells and the tap
 * itself pick the piece by the same rule, so a listed cell can be tapped.
 */
#include "levelgen/MoveRunner.h"

#include <random>

#include "engine/boss/BossRoster.h"
#include "engine/core/GameEngine.h"
#include "engine/core/managers/SuperWeaponManagers.h"
#include "engine/core/vo/FishBlackHoleVO.h"
#include "engine/core/vo/FishDirectlyVO.h"
#include "engine/core/vo/FishLifesVO.h"
#include "engine/gameLogic/ScoreCalculator.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::levelgen {

using engine::SettingsPtr;
using engine::SettingsVO;

namespace {

// Null for a piece that is not of a kind with lifes, so callers test the result.
const engine::FishLifesVO* lifesOf(const SettingsPtr& record) {
    return dynamic_cast<const engine::FishLifesVO*>(record.get());
}

bool takesTaps(std::int32_t kind) {
    return kind != SettingsVO::FISH_SHOT && kind != SettingsVO::FISH_ROCK && kind != SettingsVO::FISH_TIME_RELEASE4;
}

// As the game's touch does: the newest piece of the cell that takes taps, a
// black hole only when nothing else on the cell does, never an iced piece.
SettingsPtr frontPiece(const std::vector<SettingsPtr>& onCell) {
    SettingsPtr blackHole;
    // Goes from the back because later pieces are appended to a cell. With a fish, a black hole
    // and an iced fish in that order, the iced one is skipped, the hole is remembered and the fish
    // is returned.
    for (auto record = onCell.rbegin(); record != onCell.rend(); ++record) {
        if (!takesTaps((*record)->_id)) continue;
        const engine::FishLifesVO* fish = lifesOf(*record);
        if (fish && fish->_freeze) continue;
        if ((*record)->_id == SettingsVO::FISH_BLACK_HOLE) {
            if (!blackHole) blackHole = *record;
            continue;
        }
        return *record;
    }
    return blackHole;
}

// Indexed by x, then y. Pieces off the grid are left out, and the order within a cell is that of
// the list, which frontPiece relies on to find the newest.
std::vector<std::vector<std::vector<SettingsPtr>>> cellsOf(std::int32_t gridX, std::int32_t gridY,
                                                           const std::vector<SettingsPtr>& pieces) {
    std::vector<std::vector<std::vector<SettingsPtr>>> cells(
        static_cast<std::size_t>(gridX), std::vector<std::vector<SettingsPtr>>(static_cast<std::size_t>(gridY)));
    for (const SettingsPtr& piece : pieces)
        if (piece->_xGrid >= 0 && piece->_yGrid >= 0 && piece->_xGrid < gridX && piece->_yGrid < gridY)
            cells[static_cast<std::size_t>(piece->_xGrid)][static_cast<std::size_t>(piece->_yGrid)].push_back(piece);
    return cells;
}

}  // namespace

// Goes row by row. This order decides which tap the solver keeps when several reach the same best
// score.
std::vector<MoveRunner::Cell> MoveRunner::_tapCells(std::int32_t gridX, std::int32_t gridY,
                                                    const std::vector<SettingsPtr>& pieces) {
    const auto cells = cellsOf(gridX, gridY, pieces);
    std::vector<Cell> result;
    for (std::int32_t y = 0; y < gridY; ++y)
        for (std::int32_t x = 0; x < gridX; ++x)
            if (frontPiece(cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)])) result.push_back({x, y});
    return result;
}

MoveRunner::Move MoveRunner::_tap(std::int32_t gridX, std::int32_t gridY, const std::vector<SettingsPtr>& pieces,
                                  Cell cell, std::int32_t maxFrames) {
    return o_tap(gridX, gridY, pieces, cell, nullptr, maxFrames);
}

MoveRunner::Move MoveRunner::_tap(std::int32_t gridX, std::int32_t gridY, const std::vector<SettingsPtr>& pieces,
                                  Cell cell, const Boss& boss, std::int32_t maxFrames) {
    return o_tap(gridX, gridY, pieces, cell, &boss, maxFrames);
}

// Both public forms end here; a null `boss` plays the grid alone. `pieces` is left unchanged, so
// the caller can try other cells on the same list.
MoveRunner::Move MoveRunner::o_tap(std::int32_t gridX, std::int32_t gridY, const std::vector<SettingsPtr>& pieces,
                                   Cell cell, const Boss* boss, std::int32_t maxFrames) {
    // No level of ours holds a big fish, the only user of the random source.
    std::mt19937_64 random(1);
    // Drops 11 of the 64 bits and scales the remaining 53 by 2 to the power -53, giving a double
    // from 0 up to just below 1. With the fixed seed the numbers repeat on every tap.
    engine::GameEngine engine([&random] { return static_cast<double>(random() >> 11) * 0x1.0p-53; });
    engine::SuperWeaponManagers::_installIn(engine);
    engine::ScoreCalculator score(engine);

    auto state = std::make_unique<engine::DataStructures>();
    state->_init(gridX, gridY);
    engine._setDataStructure(std::move(state));
    engine._clearLevelDefaultDef();
    // The engine changes its pieces as it plays, so it gets copies.
    for (const SettingsPtr& piece : pieces) engine._createEntity(piece->_clone());

    Move move;
    std::int32_t openCombo = 0;
    // Each preview replaces the length instead of adding to it. Previews of 1, 2 and 3 followed by
    // the end signal record one combo of 3, and the score grows by what the calculator gives for
    // 3.
    score.SIGNAL_PREVIEW_SCORE_FROM_FISHIES.add([&openCombo](double, std::int32_t length) { openCombo = length; });
    score.SIGNAL_END_COMBO.add([&] {
        move.combos.push_back(openCombo);
        move.score += engine::ScoreCalculator::_scoreComboFunction(openCombo);
        openCombo = 0;
    });

    std::unique_ptr<engine::BossRules> rules;
    if (boss) {
        rules = engine::BossRoster::_makeRules(boss->levelId);
        if (!rules) throw platform::IllegalOperationError("no boss on that level");
        move.boss = true;
        // The grid of the move's end, before the boss's turn (which listens after this) can change it.
        engine.SIGNAL_CHANGE_CALCULATING_STATUS.add([&, ended = false](bool calculating) mutable {
            // The signal also comes when calculating starts, and it can end again after the boss
            // has acted. Only the first end is copied.
            if (calculating || ended) return;
            ended = true;
            for (const auto& list : engine._getDataStructure()->_getAllEntities())
                for (const SettingsPtr& record : list) move.atMoveEnd.push_back(record->_clone());
        });
        // Has to follow the connection above, so that the copy is made before the boss reacts to
        // the same signal. The turn state carries the boss on from an earlier move.
        rules->_init(engine, nullptr, boss->pick, boss->flightFrames);
        rules->_setTurnState(boss->turnState);
    }

    // Looked up in the engine's own lists, because the click needs the engine's copy and not the
    // caller's piece.
    const SettingsPtr target = frontPiece(engine._getEntitiesOnGrid(cell.x, cell.y));
    if (!target) throw platform::IllegalOperationError("nothing to tap on that cell");
    engine._clickOnEntity(target);
    // As the game's frame: the engine, then the boss.
    while ((engine._isCalculating() || (rules && !rules->_isIdle())) && move.frames < maxFrames) {
        engine._update();
        if (rules) rules->_update();
        ++move.frames;
    }
    // Tested again instead of comparing frames: a move that comes to rest on the very last allowed
    // frame still counts as finished.
    move.finished = !engine._isCalculating() && (!rules || rules->_isIdle());
    // Copied once more so the result does not share pieces with the engine, which goes away on
    // return.
    for (const auto& list : engine._getDataStructure()->_getAllEntities())
        for (const SettingsPtr& record : list) move.after.push_back(record->_clone());
    if (rules) {
        // Read before the rules are disposed of; the caller passes it in with the next tap.
        move.turnState = rules->_getTurnState();
        rules->_dispose();
    }
    return move;
}

// An empty grid is won, as no piece clears `onlyBombs`. The win is tested first, so clearing the
// grid with the last tap counts although no taps are left.
MoveRunner::Verdict MoveRunner::_verdict(const std::vector<SettingsPtr>& pieces, std::int32_t tapsLeft) {
    bool onlyBombs = true;
    bool anyUniced = false;
    bool inFlight = false;
    for (const SettingsPtr& piece : pieces) {
        if (piece->_id != SettingsVO::FISH_BOMB_CROSS && piece->_id != SettingsVO::FISH_BOMB_CROSS_DIAGONAL)
            onlyBombs = false;
        if (piece->_id == SettingsVO::FISH_SHOT || piece->_id == SettingsVO::FISH_BIG_IMPLOSION) inFlight = true;
        const engine::FishLifesVO* fish = lifesOf(piece);
        if (fish && !fish->_freeze) anyUniced = true;
    }
    if (onlyBombs) return Verdict::Won;
    // A shot or implosion under way may still change the grid, so nothing is lost yet. Otherwise
    // the grid is lost without taps, or when every piece with lifes is iced, however many taps
    // remain.
    if (!inFlight && (tapsLeft <= 0 || !anyUniced)) return Verdict::Lost;
    return Verdict::Open;
}

// Writes five bytes per piece in list order. The same pieces in another order give another key,
// which fits the tap rule, where the newest piece of a cell counts.
std::string MoveRunner::_key(const std::vector<SettingsPtr>& pieces) {
    std::string key;
    key.reserve(pieces.size() * 6);
    for (const SettingsPtr& piece : pieces) {
        std::int32_t lifes = 0;
        std::int32_t extra = 0;
        // Packs lifes and ice into one number: 3 lifes give 6 bare and 7 iced.
        if (const engine::FishLifesVO* fish = lifesOf(piece)) lifes = fish->_lifes * 2 + (fish->_freeze ? 1 : 0);
        if (const auto* directed = dynamic_cast<const engine::FishDirectlyVO*>(piece.get())) extra = directed->_move;
        if (const auto* hole = dynamic_cast<const engine::FishBlackHoleVO*>(piece.get())) extra = hole->_createLifes;
        // Only the low byte of each value is kept, so values that differ by 256 would look the
        // same.
        for (const std::int32_t value : {piece->_id, piece->_xGrid, piece->_yGrid, lifes, extra})
            key.push_back(static_cast<char>(value & 0xff));
    }
    return key;
}

}  // namespace morvi::levelgen
