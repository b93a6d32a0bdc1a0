#pragma once
// Coordinates the level being played: loads it into the rule engine, builds
// its grid, keeps an undo entry per move, resets and cleans it, runs the
// game screen's per-frame step and forwards the result and the HUD's
// requests. Created once and kept for the whole run.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "engine/GameCoreParts.h"
#include "engine/LevelStats.h"
#include "engine/ResaultSteps.h"
#include "engine/core/GameEngine.h"
#include "engine/core/level/LevelFile.h"
#include "platform/signals/ConnectionList.h"
#include "platform/signals/Signal.h"

namespace morvi::platform {
class Runtime;
}

namespace morvi::engine {

class GameLogicClassic;
class GameSuperWeaponLogic;
class IBossAbstract;
class IInGameBackground;
class IInGameHUD;
class IInGameViewMediator;
class IMediatorShowSolution;
class PrototypesFactory;

class GameCoreMediator {
public:
    using Level = std::shared_ptr<const pugi::xml_document>;

    // (victory, rank), forwarded from the level play.
    platform::Signal<bool, const std::string&> SIGNAL_LEVEL_COMPLETED;
    // A level is loaded and configured; its grid is not built yet.
    platform::Signal<const std::string&> SIGNAL_LEVEL_PREPARING;
    platform::Signal<> SIGNAL_LEVEL_READY;
    // Forwarded from the HUD.
    platform::Signal<std::int32_t> SIGNAL_NO_GOLD_ON_SUPERWEAPON;
    platform::Signal<const std::string&> SIGNAL_SHOW_SOLUTION;
    platform::Signal<bool> SIGNAL_SHOW_INFOBOX_GOLD_FISH;
    platform::Signal<bool> SIGNAL_SHOW_INFOBOX_LIFES;
    platform::Signal<> SIGNAL_HIDE_INFOBOX;

    // The kind table (and the effect table, when there is one) stay the
    // caller's and must outlive the mediator or be replaced by _setFactories.
    // The screen starts hidden.
    GameCoreMediator(GameEngine::Random random, PrototypesFactory& prototypesFactory,
                     graphics::AnimationFactory* animationFactory = nullptr, GameCoreParts parts = {});
    // The runtime's random source; the runtime must outlive the mediator.
    GameCoreMediator(platform::Runtime& runtime, PrototypesFactory& prototypesFactory,
                     graphics::AnimationFactory* animationFactory = nullptr, GameCoreParts parts = {});
    ~GameCoreMediator();
    GameCoreMediator(const GameCoreMediator&) = delete;
    GameCoreMediator& operator=(const GameCoreMediator&) = delete;

    // The root is the "level" element or a document holding it. A level that
    // does not read is reported in the debug output and not loaded.
    void _setLevel(Level level, const std::string& currentLevelID);
    void _reset();
    void _clean();
    void _activate(bool activate);
    void _setUpdating(bool updating) { m_updating = updating; }
    void _update();
    void _setFactories(graphics::AnimationFactory* animationFactory, PrototypesFactory& prototypeFacotry);
    void _showSolution();
    bool _isSolutionCompleted() const;
    void _showFullScreenButton();
    void _hideFullScreenButton();
    // Takes back the last move; nothing when there is none.
    void _backStep();

    const Level& _getLevel() const { return m_currentLevel; }
    const std::optional<std::string>& _getLevelId() const { return m_currentLevelID; }
    GameEngine& _getGameEngine() { return *m_gameEngine; }
    GameLogicClassic& _getGameLogic() { return *m_gameLogic; }
    GameSuperWeaponLogic& _getGameSuperWeaponLogic() { return *m_gameSuperWeaponLogic; }
    // Null while the part is missing.
    IInGameHUD* _getInGameGui() { return m_inGameGUI.get(); }
    IMediatorShowSolution* _getMediatorShowSolution() { return m_mediatorShowSolution.get(); }
    IBossAbstract* _getBoosMediator() { return m_boosMediator.get(); }
    // From the level file with defa, else from the grid; empty without a level.
    LevelStats _getLevelStats(bool defa) const;
    const ResaultSteps& _getResaultSteps() const { return m_resaultNode; }
    bool _isActivated() const { return m_activate; }
    std::int32_t _getWidth() const { return m_width; }
    std::int32_t _getHeight() const { return m_height; }

private:
    void o_wireHUD();
    // The steps shared by the reset and the clean-up, up to the level play listening again.
    void o_clearGrid();
    void o_buildGrid();
    void o_makeBackground();
    void o_removeBackground();
    void o_onCalculating(bool calculating);

    GameCoreParts m_parts;
    PrototypesFactory* m_prototypesFactory;
    graphics::AnimationFactory* m_animationFactory;
    // Built in this order, torn down in reverse.
    std::unique_ptr<GameEngine> m_gameEngine;
    std::unique_ptr<IInGameViewMediator> m_inGameView;
    std::unique_ptr<IInGameHUD> m_inGameGUI;
    std::unique_ptr<GameLogicClassic> m_gameLogic;
    std::unique_ptr<GameSuperWeaponLogic> m_gameSuperWeaponLogic;
    std::unique_ptr<IMediatorShowSolution> m_mediatorShowSolution;
    std::unique_ptr<IBossAbstract> m_boosMediator;
    std::unique_ptr<IInGameBackground> m_inGameBackground;

    Level m_currentLevel;
    std::optional<std::string> m_currentLevelID;
    // The current level as read, kept for its grid and its statistics.
    std::optional<LevelFile> m_levelFile;
    bool m_activate = false;
    bool m_updating = true;
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
    ResaultSteps m_resaultNode;
    platform::ConnectionList m_relays;
};

}  // namespace morvi::engine
