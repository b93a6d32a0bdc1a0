#pragma once
// The bare screen contract: an id, the transition type of the last fade, the
// engine that registered it and the request to change to another screen.
// Screens live for the whole run.

#include <cstdint>
#include <string>

#include "foundation/IDisposable.h"
#include "platform/signals/Signal.h"

namespace morvi::mainMenu {

class ScreenEnginePrototype;

class ScreenPrototype : public foundation::IDisposable {
public:
    explicit ScreenPrototype(std::string idScreen);
    ~ScreenPrototype() override = default;
    ScreenPrototype(const ScreenPrototype&) = delete;
    ScreenPrototype& operator=(const ScreenPrototype&) = delete;

    virtual void _fadeIn(std::int32_t type) { m_type = type; }
    virtual void _fadeOut(std::int32_t type) { m_type = type; }
    virtual void _update() {}
    void _dispose() override {}
    virtual void _activate() {}
    virtual void _deactivate() {}
    virtual void _setEngine(ScreenEnginePrototype* engine) { m_screenEngine = engine; }

    // For reference only: navigation goes by the keys the engine registers under.
    std::string _idScreen;

    platform::Signal<const std::string&, std::int32_t> _SIGNAL_CHANGE_SCREEM;
    platform::Signal<std::int32_t, std::int32_t> _SIGNAL_FADE_OUT_COMPLETED;
    platform::Signal<std::int32_t, std::int32_t> _SIGNAL_FADE_IN_COMPLETED;

protected:
    virtual void o_changeScreen(const std::string& screenId);

    std::int32_t m_type = 0;
    ScreenEnginePrototype* m_screenEngine = nullptr;
};

}  // namespace morvi::mainMenu
