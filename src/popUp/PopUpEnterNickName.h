#pragma once
// The nickname dialog: a text input with the prompt as its default text, a
// warning line and OK. OK with nothing typed (empty, or the prompt itself)
// shows the warning; otherwise the dialog closes and sends the nickname in
// its safe form. The back key closes it without a name.
//
// A nickname is the player's literal text wherever it is shown: its safe
// form has no control characters or line breaks and at most 20 characters,
// and it is shown through _setPlainText, so markup in it is drawn as typed
// and a name beginning with "#" is never looked up as a text key.

#include <memory>
#include <string>
#include <string_view>

#include "gui/InputText.h"
#include "gui/PopUpTextInfo.h"
#include "gui/ShapeClassic.h"
#include "platform/signals/Signal.h"
#include "platform/text/NativeTextInput.h"

namespace morvi::popUp {

class PopUpEnterNickName : public gui::PopUpTextInfo {
public:
    static constexpr std::int32_t WIDTH = 560;
    static constexpr std::int32_t HEIGHT = 340;
    static constexpr std::size_t MAX_NICK_NAME = 20;
    // The input's own limit, as the game's text inputs have it.
    static constexpr std::int32_t INPUT_MAX_CHARS = 19;

    PopUpEnterNickName(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                       const platform::NativeTextInput::Services& services);
    ~PopUpEnterNickName() override;

    // Control and format characters, line breaks and malformed bytes
    // dropped, then cut to MAX_NICK_NAME characters (not bytes); empty when
    // nothing visible is left (only spaces, say).
    static std::string _safeNickName(std::string_view typed);

    // OK: sends the name or shows the warning.
    void _apply();
    void _backClick();
    gui::InputText& _getInput() const { return *m_input; }
    gui::ButtonMorvi& _getOk() const { return *m_apply; }
    bool _isWarningShown() const { return m_mainText->visible(); }

    platform::Signal<const std::string&> SIGNAL_NICK_NAME;
    platform::Signal<> SIGNAL_CLOSE;

protected:
    void o_activated() override;

private:
    std::unique_ptr<gui::ShapeClassic> m_inputBack;
    std::unique_ptr<gui::InputText> m_input;
};

}  // namespace morvi::popUp
