#pragma once
// The in-game HUD as the game-core mediator drives it: what the level play
// uses of it, plus showing it, its full-screen catcher, its super-weapon
// panel and the requests it raises. The HUD of the in-game features
// implements it; the signals are dispatched by that implementation.

#include <cstdint>
#include <string>

#include "engine/gameLogic/IInGameGUI.h"
#include "platform/signals/Signal.h"

namespace morvi::engine {

class IInGameSuperWeaponMediator;

class IInGameHUD : public IInGameGUI {
public:
    // A super weapon is picked up, and let go (the end comes before a drop).
    platform::Signal<> SIGNAL_START_DRAG_SUPERWEAPON;
    platform::Signal<> SIGNAL_END_DRAG_SUPERWEAPON;
    // (column, row, weapon id 15 or 16): released over a cell, coins already charged.
    platform::Signal<std::int32_t, std::int32_t, std::int32_t> SIGNAL_SUPERWEAPON_ON_GRID;
    // The weapon's price in coins.
    platform::Signal<std::int32_t> SIGNAL_NO_GOLD_ON_SUPERWEAPON;
    // "FREE" or "LEVEL_SOLUTION".
    platform::Signal<const std::string&> SIGNAL_SHOW_SOLUTION;
    platform::Signal<bool> SIGNAL_SHOW_INFOBOX_GOLD_FISH;
    platform::Signal<bool> SIGNAL_SHOW_INFOBOX_LIFES;
    platform::Signal<> SIGNAL_HIDE_INFOBOX;

    virtual void _reset() = 0;
    // Adds or removes the widgets and hit areas, and switches the panel.
    virtual void _setActive(bool active) = 0;
    virtual void _showFullScreenButton() = 0;
    virtual void _hideFullScreenButton() = 0;
    virtual IInGameSuperWeaponMediator& _getInGameSuperWeapontMediator() = 0;
};

}  // namespace morvi::engine
