#include "popUp/PopUpEnterNickName.h"

#include "fonts/GFont.h"
#include "localisation/Localization.h"
#include "platform/text/Utf8.h"

namespace morvi::popUp {

namespace {
using localisation::Localization;
constexpr std::int32_t INPUT_WIDTH = 262;
constexpr std::int32_t INPUT_HEIGHT = 40;
constexpr std::int32_t INPUT_SIZE = 24;
constexpr std::int32_t INPUT_Y = 90;
constexpr std::int32_t PADDING = 8;

bool dropped(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029 ||
           cp == platform::Utf8::REPLACEMENT;
}
}  // namespace

PopUpEnterNickName::PopUpEnterNickName(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                                       const platform::NativeTextInput::Services& services)
    : PopUpTextInfo(guiManager, globalStage, WIDTH, HEIGHT),
      m_inputBack(std::make_unique<gui::ShapeClassic>(INPUT_WIDTH + 2 * PADDING, INPUT_HEIGHT + 2 * PADDING,
                                                      0xFFFFFF)),
      // The prompt is read once: it stays the default in the language it was made in.
      m_input(std::make_unique<gui::InputText>(services, Localization::_getLocalization("#TOP_ENTER_YOU_NICKNAME"),
                                               INPUT_WIDTH, INPUT_HEIGHT, INPUT_SIZE, INPUT_MAX_CHARS)) {
    Localization::_mapAndUpdateBasic(m_titleText, "#TOP_CHANGE_NICK");
    Localization::_mapAndUpdateBasic(m_mainText, "#POPUP_ENTER_NICK_NAME_WARNING");
    m_mainText->_colorRedraw(fonts::GFont::COLOR_RED);
    m_mainText->y(INPUT_Y + INPUT_HEIGHT + 2 * PADDING + 14);
    m_mainText->visible(false);
    m_inputBack->_getGraphics()->x((WIDTH - INPUT_WIDTH) / 2 - PADDING);
    m_inputBack->_getGraphics()->y(INPUT_Y - PADDING);
    m_input->_getGraphics()->x((WIDTH - INPUT_WIDTH) / 2);
    m_input->_getGraphics()->y(INPUT_Y);
    m_container->addChildAt(*m_inputBack->_getGraphics(), 1);
    m_container->addChild(*m_input->_getGraphics());
    SIGNAL_CLICK.add([this] { _apply(); });
    m_input->_signalChangeInput.add([this](const std::string&) { m_mainText->visible(false); });
}

PopUpEnterNickName::~PopUpEnterNickName() {
    _activate(false);
    m_container->removeChild(*m_input->_getGraphics());
}

std::string PopUpEnterNickName::_safeNickName(std::string_view typed) {
    std::string safe;
    std::size_t kept = 0;
    for (std::size_t pos = 0; pos < typed.size() && kept < MAX_NICK_NAME;) {
        const char32_t cp = platform::Utf8::decode(typed, pos);
        if (dropped(cp)) continue;
        platform::Utf8::encode(cp, safe);
        ++kept;
    }
    return safe;
}

void PopUpEnterNickName::_apply() {
    const std::string typed = m_input->_getValue();
    const std::string safe = _safeNickName(typed);
    if (safe.empty() || typed == m_input->_getDefaultValue() || safe == m_input->_getDefaultValue()) {
        m_mainText->visible(true);
        return;
    }
    _activate(false);
    SIGNAL_NICK_NAME.dispatch(safe);
}

void PopUpEnterNickName::_backClick() {
    if (!_getActivated()) return;
    _activate(false);
    SIGNAL_CLOSE.dispatch();
}

void PopUpEnterNickName::o_activated() {
    m_mainText->visible(false);
    m_input->_setValue(m_input->_getDefaultValue());
    PopUpTextInfo::o_activated();
}

}  // namespace morvi::popUp
