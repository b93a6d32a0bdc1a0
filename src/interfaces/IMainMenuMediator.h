#pragma once
// What the application base needs of the main-menu mediator: it is made in
// start-up step 3, signals once when its screens are built, follows the
// profile's changes and is updated every frame. Here, below both, so that the
// menus implement it without reaching up to the application.

#include <cstdint>
#include <string>

#include "interfaces/IConectionStatus.h"
#include "platform/signals/Signal.h"

namespace morvi::interfaces {

class IMainMenuMediator : public IConectionStatus {
public:

    // Once, after the constructor has returned.
    virtual platform::Signal<>& SIGNAL_INICIALIZED() = 0;

    virtual void _update() = 0;
    virtual void _show() = 0;
    virtual void _hide() = 0;
    virtual void _setLevelStatus(const std::string& levelId, const std::string& status,
                                 const std::string& achievements) = 0;
    virtual void _setStatusOnWorld(const std::string& worldId, const std::string& status) = 0;
    virtual void _setStarsOnWorld(const std::string& worldId, std::int32_t stars, std::int32_t total) = 0;
    virtual void _setGoldFieshesOnWorld(const std::string& worldId, std::int32_t goldFish, std::int32_t total) = 0;
    virtual void _setLevelsOnWorld(const std::string& worldId, std::int32_t completed, std::int32_t total) = 0;
    virtual void _selectLevelLastInWorld(const std::string& worldId) = 0;
    virtual void _selectLevelInWorld(const std::string& worldId, const std::string& levelId, bool animate) = 0;
    virtual void _selectWorld(const std::string& worldId, bool animate) = 0;
    virtual void _selectLevelD(const std::string& levelId, bool animate) = 0;
    virtual void _setPlayerLevelLast(const std::string& levelId) = 0;
};

}  // namespace morvi::interfaces
