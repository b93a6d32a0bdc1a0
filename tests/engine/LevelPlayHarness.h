#pragma once
// A level played as the game screen plays it: the engine's step, then the
// level play's, once per frame, with a HUD and a sound model that record
// what they are asked.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineHarness.h"
#include "engine/core/managers/SuperWeaponManagers.h"
#include "engine/core/vo/FishCrossVO.h"
#include "engine/gameLogic/GameLogicClassic.h"
#include "engine/gameLogic/IInGameGUI.h"
#include "engine/gameLogic/ISoundModel.h"

namespace morvi::engine::test {

class RecordingGUI : public IInGameGUI {
public:
    void _setTotalLifes(std::int32_t lifes) override { calls.push_back("total:" + std::to_string(lifes)); }
    void _setCurrentLife(std::int32_t lifes) override { calls.push_back("current:" + std::to_string(lifes)); }
    void _comboStart() override { calls.push_back("comboStart"); }
    void _comboEnd() override { calls.push_back("comboEnd"); }
    void _setComboProgress(double score) override { progress.push_back(score); }
    void _setComboMemeter(double star1, double star2, double star3, double goldFish) override {
        meter = {star1, star2, star3, goldFish};
    }
    void _showCombo(std::int32_t message) override { calls.push_back("show:" + std::to_string(message)); }
    void _update() override { ++updates; }

    std::vector<std::string> calls;
    std::vector<double> progress;
    std::vector<double> meter;
    int updates = 0;
};

class RecordingSound : public ISoundModel {
public:
    void _playSoundFromFactoryID(std::int32_t id) override { ids.push_back(id); }
    std::vector<std::int32_t> ids;
};

struct Result {
    bool victory = false;
    std::string rank;
    int frame = 0;
};

class LevelPlay {
public:
    LevelPlay(const std::string& xml, std::int32_t taps, double bestScore = 0) : play(xml) {
        SuperWeaponManagers::_installIn(play.engine);
        logic = std::make_unique<GameLogicClassic>(play.engine, &gui, &sound);
        logic->_setClassicLevel();
        logic->_setLifes(taps);
        logic->_setGoldRewardOnFinishLevel(false);
        logic->_setMinMaxScore(0, bestScore);
        logic->SIGNAL_LEVEL_COMPLETED.add([this](bool victory, const std::string& rank) {
            results.push_back({victory, rank, frame});
        });
        play.engine.SIGNAL_CHANGE_CALCULATING_STATUS.add([this](bool on) {
            if (!on) moveEnds.push_back(frame);
        });
    }

    // One frame: the tap given (as input comes first), the engine, the level play.
    void step(std::optional<std::array<std::int32_t, 3>> tap = std::nullopt) {
        ++frame;
        if (tap) play.tap((*tap)[0], (*tap)[1], (*tap)[2]);
        play.engine._update();
        logic->_update();
    }
    // Frames until the first result, at most `limit`.
    std::optional<Result> runToResult(int limit = 1000) {
        for (int i = 0; i < limit && results.empty(); ++i) step();
        if (results.empty()) return std::nullopt;
        return results.front();
    }
    // A counted burst of a fish that is not on the grid.
    void fakeBurst() {
        play.engine._getManagerEntity(0)->SIGNAL_ENTITY_DESTROY_IN_ENGINE.dispatch(
            std::make_shared<FishCrossVO>(0, 0, 0), true, true);
    }
    // Closes the open combo as a move end does.
    void fakeMoveEnd() { play.engine.SIGNAL_CHANGE_CALCULATING_STATUS.dispatch(false); }

    Play play;
    RecordingGUI gui;
    RecordingSound sound;
    std::unique_ptr<GameLogicClassic> logic;
    std::vector<Result> results;
    std::vector<int> moveEnds;
    int frame = 0;
};

}  // namespace morvi::engine::test
