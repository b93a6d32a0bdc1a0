/*
 * Lets a test play whole levels through the mediator without graphics. Game builds the mediator
 * and activates it, load hands it a parsed document, tap clicks a record in the engine, and settle
 * steps the mediator until the move and its result check are done, after which the test reads the
 * grid or the logic. The view, HUD, panel and boss doubles enter through GameCoreParts and turn
 * calls into strings, counters and last values. The mediator owns those doubles, so a test that
 * wants to read them has to keep its own pointers.
 */
#pragma once
// The game-core mediator played frame by frame in tests: a headless kind
// table, a fixed random source, taps on cells, and parts that record what
// the mediator asks of them.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/GameCoreMediator.h"
#include "engine/IBossAbstract.h"
#include "engine/IInGameHUD.h"
#include "engine/IInGameSuperWeaponMediator.h"
#include "engine/IInGameViewMediator.h"
#include "engine/core/factory/PrototypesFactoryHeadless.h"
#include "engine/core/vo/FishLifesVO.h"
#include "engine/gameLogic/GameLogicClassic.h"

namespace morvi::engine::test {

// Text that is not XML fails the test here, though a document is still returned. Well-formed XML
// that makes no playable level passes through, leaving the mediator to judge it.
inline GameCoreMediator::Level levelDocument(const std::string& xml) {
    auto document = std::make_shared<pugi::xml_document>();
    EXPECT_TRUE(document->load_string(xml.c_str())) << xml;
    return document;
}

// All calls go into one list, so a test can check their order across methods as well as their
// arguments.
class RecordingView : public IInGameViewMediator {
public:
    void _setFactories(graphics::AnimationFactory*, PrototypesFactory&) override { calls.push_back("factories"); }
    void _showingStartAnimation(bool show) override { calls.push_back(show ? "start:on" : "start:off"); }
    void _showClickAnimation(std::int32_t x, std::int32_t y) override {
        calls.push_back("click:" + std::to_string(x) + "," + std::to_string(y));
    }
    std::vector<std::string> calls;
};

class RecordingPanel : public IInGameSuperWeaponMediator {
public:
    void _setCurrentLevel(const std::string& levelId) override { level = levelId; }
    std::string level;
};

class RecordingHUD : public IInGameHUD {
public:
    void _setTotalLifes(std::int32_t) override {}
    void _setCurrentLife(std::int32_t) override {}
    void _comboStart() override {}
    void _comboEnd() override {}
    void _setComboProgress(double) override {}
    void _setComboMemeter(double, double, double, double) override {}
    void _showCombo(std::int32_t) override {}
    void _update() override { ++updates; }
    void _reset() override { ++resets; }
    void _setActive(bool active) override { this->active = active; }
    void _showFullScreenButton() override {}
    void _hideFullScreenButton() override {}
    // The panel is a member, so this reference is good only as long as the HUD lives.
    IInGameSuperWeaponMediator& _getInGameSuperWeapontMediator() override { return panel; }

    RecordingPanel panel;
    int updates = 0;
    int resets = 0;
    bool active = false;
};

// A boss that holds the grid back until the test ends its entrance.
class ScriptedBoss : public IBossAbstract {
public:
    // Taps for the level come from here when a boss is present: a file with lifes 3 still starts
    // with 7.
    std::int32_t _getLifesInLevel() const override { return lifes; }
    std::int32_t _getAch1() const override { return 1; }
    std::int32_t _getAch2() const override { return 2; }
    std::int32_t _getAch3() const override { return 3; }
    std::int32_t _getAch4() const override { return 4; }
    void _setFactories(graphics::AnimationFactory*, PrototypesFactory&) override { ++factories; }
    void _update() override { ++updates; }
    void _dispose() override { ++*disposed; }

    std::int32_t lifes = 7;
    int factories = 0;
    int updates = 0;
    // Shared so that a test can copy the pointer first and still read the count once the mediator
    // has destroyed the boss.
    std::shared_ptr<int> disposed = std::make_shared<int>(0);
};

class Game {
public:
    explicit Game(GameCoreParts parts = {}) : mediator([] { return 0.5; }, kinds, nullptr, std::move(parts)) {
        mediator._activate(true);
    }

    GameEngine& engine() { return mediator._getGameEngine(); }
    GameLogicClassic& logic() { return mediator._getGameLogic(); }

    void load(const std::string& xml, const std::string& id = "test/level") { mediator._setLevel(levelDocument(xml), id); }
    // Gives null for an empty cell and for a record without lives. The pointer does not own the
    // record, so look the fish up again after a move or an undo.
    FishLifesVO* fish(std::int32_t x, std::int32_t y, std::int32_t kind = SettingsVO::FISH_CROSS) {
        const auto found = engine()._getEntitiesOnGridByType(x, y, kind);
        return found.empty() ? nullptr : dynamic_cast<FishLifesVO*>(found.front().get());
    }
    // The front-most tappable piece of the cell, as a touch would reach it.
    bool tap(std::int32_t x, std::int32_t y) {
        // Later records lie in front, hence the walk from the back. Shots, rocks, time bombs and
        // frozen pieces are passed over, so a tap can reach what lies beneath them. True means
        // only that a click was sent; the engine may still refuse it, for instance when no taps
        // are left.
        const auto& onCell = engine()._getEntitiesOnGrid(x, y);
        for (auto record = onCell.rbegin(); record != onCell.rend(); ++record) {
            const std::int32_t kind = (*record)->_id;
            if (kind == SettingsVO::FISH_SHOT || kind == SettingsVO::FISH_ROCK || kind == SettingsVO::FISH_TIME_RELEASE4)
                continue;
            const auto* lives = dynamic_cast<const FishLifesVO*>(record->get());
            if (lives && lives->_freeze) continue;
            // A copy, because the click may remove the record and change the list being walked.
            const SettingsPtr target = *record;
            engine()._clickOnEntity(target);
            return true;
        }
        return false;
    }
    // Frames until the move is over and its result check has run.
    void settle(int limit = 2000) {
        // The result check can still be due after the last shot has gone, so both conditions
        // count. A game already at rest takes no frame.
        for (int i = 0; i < limit; ++i) {
            if (!engine()._isCalculating() && !logic()._isResultCheckDue()) return;
            mediator._update();
        }
        ADD_FAILURE() << "the move did not settle";
    }

    // Declared before the mediator, which takes it by reference: members are built in this order
    // and destroyed in reverse.
    PrototypesFactoryHeadless kinds;
    GameCoreMediator mediator;
};

}  // namespace morvi::engine::test
