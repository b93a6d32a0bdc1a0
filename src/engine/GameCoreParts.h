#pragma once
// How the game-core mediator gets the parts that live above the rules: the
// application base fills in a maker for each part that exists, capturing the
// stages, the GUI manager, the tutorial helpers and the profile they need. A
// part without a maker is left out, and the level plays without it (as the
// tools and the tests play).

#include <functional>
#include <memory>
#include <string>

namespace morvi::graphics {
class AnimationFactory;
}

namespace morvi::engine {

class GameCoreMediator;
class GameEngine;
class GameSuperWeaponLogic;
class IBossAbstract;
class IInGameBackground;
class IInGameHUD;
class IInGameViewMediator;
class IMediatorShowSolution;
class ISoundModel;
class PrototypesFactory;

class GameCoreParts {
public:
    // On the engine, the in-game stage and the two factories.
    std::function<std::unique_ptr<IInGameViewMediator>(GameEngine&, graphics::AnimationFactory*, PrototypesFactory&)>
        viewMediator;
    // On the stage event hub, the super-weapon table and the GUI manager.
    std::function<std::unique_ptr<IInGameHUD>()> inGameGUI;
    // On the engine, the HUD (null without one), the super-weapon logic, the
    // spotlight, the hand, the click blocker and the in-game stage.
    std::function<std::unique_ptr<IMediatorShowSolution>(GameEngine&, IInGameHUD*, GameSuperWeaponLogic&)>
        mediatorShowSolution;
    // A new boss for a boss level, null for any other level.
    std::function<std::unique_ptr<IBossAbstract>(GameCoreMediator&, const std::string& levelId)> boss;
    // The skin's in-game background, put on the in-game stage.
    std::function<std::unique_ptr<IInGameBackground>(graphics::AnimationFactory*)> background;
    // The combo voices of the level play; not owned.
    ISoundModel* soundModel = nullptr;
};

}  // namespace morvi::engine
