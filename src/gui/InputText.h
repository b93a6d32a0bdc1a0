#pragma once
// The game's text input, of the nickname and coupon dialogs: the platform's
// native field in the device font, black and centred, which shows its
// default text while it is empty and without the focus. The dialog adds the
// field above the scene, places and scales it.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/signals/Signal.h"
#include "platform/text/NativeTextInput.h"

namespace morvi::gui {

class InputText {
public:
    InputText(const platform::NativeTextInput::Services& services, const std::string& defaultName,
              std::int32_t width = 270, std::int32_t height = 40, std::int32_t size = 16,
              std::int32_t maxChar = 2147483647);
    ~InputText();
    InputText(const InputText&) = delete;
    InputText& operator=(const InputText&) = delete;

    platform::NativeTextInput* _getGraphics() const { return m_input.get(); }
    // Both the field's text and the default text.
    void _setDefaultValue(const std::string& defaultName);
    const std::string& _getDefaultValue() const { return m_defaultText; }
    void _setTextWidthSize(std::int32_t size);
    void _setRestrict(const std::string& arg = "a-zA-Z");
    void _setMaxChar(std::int32_t max);
    // Only when it differs from the field's text.
    void _setValue(const std::string& value);
    std::string _getValue() const;

    // The text after every edit.
    platform::Signal<const std::string&> _signalChangeInput;

private:
    std::unique_ptr<platform::NativeTextInput> m_input;
    std::string m_defaultText;
    platform::Connection m_changeRelay;
};

}  // namespace morvi::gui
