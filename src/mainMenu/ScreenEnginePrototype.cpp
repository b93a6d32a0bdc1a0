#include "mainMenu/ScreenEnginePrototype.h"

#include "platform/data/IllegalOperationError.h"

namespace morvi::mainMenu {

ScreenEnginePrototype::~ScreenEnginePrototype() {
    for (const Wired& w : m_wired) {
        w.screen->_SIGNAL_CHANGE_SCREEM.remove(w.change);
        w.screen->_SIGNAL_FADE_IN_COMPLETED.remove(w.fadeIn);
        w.screen->_SIGNAL_FADE_OUT_COMPLETED.remove(w.fadeOut);
    }
}

void ScreenEnginePrototype::_addScreen(const std::string& id, ScreenPrototype* screen) {
    m_screens[id] = screen;
    screen->_setEngine(this);
}

void ScreenEnginePrototype::_initScreens() {
    for (const auto& [id, screen] : m_screens) {
        Wired w{screen, 0, 0, 0};
        w.change = screen->_SIGNAL_CHANGE_SCREEM.add(
            [this](const std::string& target, std::int32_t type) { _changeScreen(target, type); });
        w.fadeIn = screen->_SIGNAL_FADE_IN_COMPLETED.add(
            [this](std::int32_t a, std::int32_t b) { o_fadeInComleted(a, b); });
        w.fadeOut = screen->_SIGNAL_FADE_OUT_COMPLETED.add(
            [this](std::int32_t a, std::int32_t b) { o_fadeOutComleted(a, b); });
        m_wired.push_back(w);
    }
}

void ScreenEnginePrototype::_changeScreen(const std::string& id, std::int32_t) {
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
