/*
 * Wires a skin, the game core and a stage together so that a test can load a level from an XML
 * string, advance it and look at the grid. The constructor passes two factory callbacks to the
 * core, which obtains its view and background through them. After that play() starts a level,
 * gameFrames() moves it on, and the query helpers read the core's own records and not the
 * pictures.
 */
#pragma once
// A level played on the real game core with the presentation plugged in:
// the skin's view mediator and background on the in-game stage of
// PresentFixture, one game frame at a time (stage first, then the core).

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "PresentFixture.h"
#include "engine/GameCoreMediator.h"
#include "engine/IInGameBackground.h"
#include "engine/gameLogic/GameLogicClassic.h"
#include "graphics/mediators/InGameViewMediator.h"
#include "graphics/skins/SkinManager.h"

namespace morvi::graphics::test {

struct LevelFixture : PresentFixture {
    SkinManager skins{[] { return 0.5; }};
    std::unique_ptr<engine::GameCoreMediator> core;
    // Not owned: the pointer is noted when the core asks for its view, and it is good for as long
    // as the core keeps that object.
    InGameViewMediator* view = nullptr;

    explicit LevelFixture(const std::string& skin = SkinManager::CLASSIC) {
        skins._setSkin(skin);
        engine::GameCoreParts parts;
        parts.viewMediator = [this](engine::GameEngine& engine, AnimationFactory* a, engine::PrototypesFactory& p)
            -> std::unique_ptr<engine::IInGameViewMediator> {
            auto made = std::make_unique<InGameViewMediator>(engine, stage(), a, &p);
            view = made.get();
            return made;
        };
        parts.background = [this](AnimationFactory* a) -> std::unique_ptr<engine::IInGameBackground> {
            // The skin's background has to be an Animation for the stage and an IInGameBackground
            // for the core at once. The cast comes before release(), which empties the smart
            // pointer. The stage receives a raw pointer and the core becomes the owner.
            auto animation = a->_getAnimation(AnimationFactory::INGAME_BACKGROUND);
            auto* background = dynamic_cast<engine::IInGameBackground*>(animation.get());
            stage()._addAmimation(animation.release());
            return std::unique_ptr<engine::IInGameBackground>(background);
        };
        core = std::make_unique<engine::GameCoreMediator>([] { return 0.5; }, *skins._getPrototypesFactory(),
                                                          skins._getAnimationFactory(), std::move(parts));
    }
    // The core goes first, while the skins and the stage of the base class, which its view and
    // background use, still exist.
    ~LevelFixture() { core.reset(); }

    void play(const std::string& xml, const std::string& id = "test/level_1") {
        auto document = std::make_shared<pugi::xml_document>();
        document->load_string(xml.c_str());
        core->_setLevel(document, id);
        core->_activate(true);
    }
    void gameFrames(int n) {
        for (int i = 0; i < n; ++i) {
            stage()._update();
            core->_update();
        }
    }
    void changeSkin(const std::string& skin) {
        // The skin must be switched before the factories are fetched, or the core would be given
        // those of the old one. The reset follows once the core has the new set.
        skins._setSkin(skin);
        core->_setFactories(skins._getAnimationFactory(), *skins._getPrototypesFactory());
        core->_reset();
    }
    // Every record on the grid.
    std::vector<engine::SettingsPtr> records() const {
        std::vector<engine::SettingsPtr> out;
        auto& engine = core->_getGameEngine();
        for (std::int32_t x = 0; x < foundation::Constants::_X_GRID_LENGTH; ++x)
            for (std::int32_t y = 0; y < foundation::Constants::_Y_GRID_LENGTH; ++y)
                for (const auto& r : engine._getEntitiesOnGrid(x, y)) out.push_back(r);
        return out;
    }
    engine::SettingsPtr at(std::int32_t x, std::int32_t y) const {
        const auto& list = core->_getGameEngine()._getEntitiesOnGrid(x, y);
        // A cell may hold several records; this gives the first, or null for an empty cell.
        return list.empty() ? nullptr : list.front();
    }
    std::int32_t tapsLeft() { return core->_getGameLogic()._getLifesCurrent(); }
    // A tap on the view of the cell through the stage's hit testing.
    void tapCell(std::int32_t x, std::int32_t y) {
        tap(foundation::Constants::_getPixelX(x), foundation::Constants::_getPixelY(y));
    }
};

}  // namespace morvi::graphics::test
