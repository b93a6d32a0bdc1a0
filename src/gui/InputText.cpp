#include "gui/InputText.h"

#include "foundation/Constants.h"

namespace morvi::gui {

InputText::InputText(const platform::NativeTextInput::Services& services, const std::string& defaultName,
                     std::int32_t width, std::int32_t height, std::int32_t size, std::int32_t maxChar) {
    platform::NativeTextInput::Format format;
    format.size = size;
    format.color = 0x000000;
    format.align = platform::TextAlign::Center;
    // Drawn at the text scale, as every text is, so that large screens get it sharp.
    m_input = std::make_unique<platform::NativeTextInput>(services, format, width, height, maxChar,
                                                          foundation::Constants::_TEXT_SCALE);
    _setDefaultValue(defaultName);
    // Clearing the default text on focus and putting it back is the field's own rule.
    m_changeRelay = relay(m_input->changed, _signalChangeInput);
}

InputText::~InputText() = default;

void InputText::_setDefaultValue(const std::string& defaultName) {
    m_input->setDefaultValue(defaultName);
    // As the field holds it, so that the dialogs' comparison with the field's text holds.
    m_defaultText = m_input->defaultValue();
}

void InputText::_setTextWidthSize(std::int32_t size) { m_input->setBoxWidth(size); }

void InputText::_setRestrict(const std::string& arg) { m_input->setRestrict(arg); }

void InputText::_setMaxChar(std::int32_t max) { m_input->setMaxChars(max); }

void InputText::_setValue(const std::string& value) { m_input->setText(value); }

std::string InputText::_getValue() const { return m_input->text(); }

}  // namespace morvi::gui
