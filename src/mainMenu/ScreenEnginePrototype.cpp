/*
 * Keeps raw screen pointers by key and joins each screen's signals to the engine. Screens are
 * added first, then _initScreens connects them, and a screen's change signal comes back through
 * the virtual _changeScreen, so a derived engine's override handles it.
 */
#include "mainMenu/ScreenEnginePrototype.h"

#include "platform/data/IllegalOperationError.h"

namespace morvi::mainMenu {

void ScreenEnginePrototype::_addScreen(const std::string& id, ScreenPrototype* screen) {
    m_screens[id] = screen;
    screen->_setEngine(this);
}

void ScreenEnginePrototype::_initScreens() {
    for (const auto& [id, screen] : m_screens) {
        m_wired += screen->_SIGNAL_CHANGE_SCREEM.connect(
            [this](const std::string& target, std::int32_t type) { _changeScreen(target, type); });
        m_wired += screen->_SIGNAL_FADE_IN_COMPLETED.connect(
            [this](std::int32_t a, std::int32_t b) { o_fadeInComleted(a, b); });
        m_wired += screen->_SIGNAL_FADE_OUT_COMPLETED.connect(
            [this](std::int32_t a, std::int32_t b) { o_fadeOutComleted(a, b); });
    }
}

void ScreenEnginePrototype::_changeScreen(const std::string& id, std::int32_t) {
    // Saved before the overwrite: after changes to A and then B, previous is A and current is B.
    // The id is not checked here.
    _previousScreenId = _currentScreenId;
    _currentScreenId = id;
}

ScreenPrototype& ScreenEnginePrototype::_getScreen(const std::string& id) const {
    const auto it = m_screens.find(id);
    if (it == m_screens.end()) throw platform::IllegalOperationError(id + " Screen ID nieje definovany");
    return *it->second;
}

void ScreenEnginePrototype::_update() {
    if (_currentScreenId) _getScreen(*_currentScreenId)._update();
}

}  // namespace morvi::mainMenu
