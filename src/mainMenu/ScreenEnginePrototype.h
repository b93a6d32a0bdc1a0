#pragma once
// The registry of screens by key and the current and previous keys. The
// screens are owned by whoever built them and outlive the engine.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mainMenu/ScreenPrototype.h"
#include "platform/signals/ConnectionList.h"
#include "platform/signals/Signal.h"

namespace morvi::mainMenu {

class ScreenEnginePrototype {
public:
    ScreenEnginePrototype() = default;
    virtual ~ScreenEnginePrototype() = default;
    ScreenEnginePrototype(const ScreenEnginePrototype&) = delete;
    ScreenEnginePrototype& operator=(const ScreenEnginePrototype&) = delete;

    // A later registration under the same key replaces the earlier one.
    void _addScreen(const std::string& id, ScreenPrototype* screen);
    // Once, after every screen is registered; later ones are not wired.
    void _initScreens();
    virtual void _changeScreen(const std::string& id, std::int32_t type);
    // Raises IllegalOperationError for a key never registered.
    ScreenPrototype& _getScreen(const std::string& id) const;
    bool _hasScreen(const std::string& id) const { return m_screens.count(id) != 0; }
    virtual void _update();

    std::optional<std::string> _currentScreenId;
    std::optional<std::string> _previousScreenId;

protected:
    void o_fadeInComleted(std::int32_t, std::int32_t) {}
    void o_fadeOutComleted(std::int32_t, std::int32_t) {}

    std::map<std::string, ScreenPrototype*> m_screens;

private:
    platform::ConnectionList m_wired;
};

}  // namespace morvi::mainMenu
