#pragma once
// The language choice: each of the four languages named in its own words
// under its flag, the one in use marked, and OK. A tap on a language asks
// for it; its owner changes the language, and the dialog marks the new one
// once the texts have changed.

#include <array>
#include <memory>
#include <string>

#include "gstage/GSpriteElementary.h"
#include "gui/ButtonMorvi.h"
#include "gui/PopUpTextInfo.h"
#include "platform/signals/Signal.h"

namespace morvi::popUp {

class PopUpLocalization : public gui::PopUpTextInfo {
public:
    static constexpr std::int32_t WIDTH = 740;
    static constexpr std::int32_t HEIGHT = 390;
    // In the order shown.
    static const std::array<std::string, 4>& _languages();

    PopUpLocalization(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage);
    ~PopUpLocalization() override;

    // OK and the back key close it.
    void _backClick();
    // The button of a language of _languages(), by its place.
    gui::ButtonMorvi& _getLanguageButton(std::size_t index) const { return *m_buttons[index]; }
    const gstage::GSpriteElementary& _getFlag(std::size_t index) const { return *m_flags[index]; }
    // The language marked as the one in use.
    const std::string& _getMarked() const { return m_marked; }
    // While a chosen language loads: its text says so, and no choice is taken.
    void _showLoading(bool loading);
    bool _isLoading() const { return m_loading; }

    platform::Signal<const std::string&> SIGNAL_SELECT_LANGUAGE;
    platform::Signal<> SIGNAL_CLOSE;

protected:
    void o_activated() override;
    void o_update() override;

private:
    void o_markCurrent();
    void o_bindCurrentLanguage();

    std::array<std::unique_ptr<gui::ButtonMorvi>, 4> m_buttons;
    std::array<gstage::GSpriteElementary*, 4> m_flags{};
    std::string m_marked;
    bool m_markPending = false;
    bool m_loading = false;
    platform::Connection m_refreshSlot;
};

}  // namespace morvi::popUp
