/*
 * Asks for a name and passes on a filtered copy of what was typed. OK runs _apply, which either
 * shows a warning and stays open, or closes the dialog and then sends the filtered name. The base
 * dialog's main text serves as that warning: it is hidden at opening and when the input changes,
 * and shown on refusal. Going back closes the dialog with SIGNAL_CLOSE and sends no name.
 */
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
// The white back reaches this far past the input on each side, which makes it 278 by 56 for an
// input of 262 by 40.
constexpr std::int32_t PADDING = 8;

struct Range {
    char32_t first, last;
};

// Unicode's format characters (category Cf): invisible, and some of them
// (bidirectional overrides and isolates) reorder whatever stands after them.
constexpr Range kFormat[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

// Characters that draw nothing: the spaces (category Zs) and the fillers
// that fonts leave empty.
constexpr Range kBlank[] = {
    {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x115F, 0x1160}, {0x1680, 0x1680}, {0x2000, 0x200A},
    {0x202F, 0x202F}, {0x205F, 0x205F}, {0x2800, 0x2800}, {0x3000, 0x3000}, {0x3164, 0x3164},
    {0xFFA0, 0xFFA0},
};

// Both ends of a range belong to it. The table is searched from front to back, so its order does
// not matter.
template <std::size_t N>
bool in(char32_t cp, const Range (&ranges)[N]) {
    for (const Range& r : ranges)
        if (cp >= r.first && cp <= r.last) return true;
    return false;
}

// Besides the format characters this drops control characters, the line and paragraph separators
// and the replacement character. 0x9F is dropped, while 0xA0 is kept and counts as a blank.
bool dropped(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029 ||
           cp == platform::Utf8::REPLACEMENT || in(cp, kFormat);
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
    // 90 + 40 + 16 + 14 = 160, which is 22 below the lower edge of the white back at 138.
    m_mainText->y(INPUT_Y + INPUT_HEIGHT + 2 * PADDING + 14);
    m_mainText->visible(false);
    m_inputBack->_getGraphics()->x((WIDTH - INPUT_WIDTH) / 2 - PADDING);
    m_inputBack->_getGraphics()->y(INPUT_Y - PADDING);
    m_input->_getGraphics()->x((WIDTH - INPUT_WIDTH) / 2);
    m_input->_getGraphics()->y(INPUT_Y);
    // Index 1 puts the back just above the container's first child; the input is added last and so
    // lies over it.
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
    bool visible = false;
    // The loop has no step of its own: decode moves pos on. The limit counts kept characters, not
    // bytes, and dropped ones use up none of it.
    for (std::size_t pos = 0; pos < typed.size() && kept < MAX_NICK_NAME;) {
        const char32_t cp = platform::Utf8::decode(typed, pos);
        if (dropped(cp)) continue;
        platform::Utf8::encode(cp, safe);
        // Blanks are kept but do not make a name visible: "A B" stays whole, while three spaces
        // give an empty result. Leading blanks use up the limit too, so a letter after
        // MAX_NICK_NAME of them is not reached.
        visible = visible || !in(cp, kBlank);
        ++kept;
    }
    // A name nobody can see is no name: an empty row in the leaderboard.
    return visible ? safe : std::string();
}

void PopUpEnterNickName::_apply() {
    const std::string typed = m_input->_getValue();
    const std::string safe = _safeNickName(typed);
    // Both forms are compared with the prompt. The filtered one catches a prompt with an invisible
    // character added, the typed one a prompt that filtering itself would change.
    if (safe.empty() || typed == m_input->_getDefaultValue() || safe == m_input->_getDefaultValue()) {
        m_mainText->visible(true);
        return;
    }
    // Closed before the signal, so a listener can open another dialog without this one still being
    // active.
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
    // Puts the prompt back at every opening, so a name typed earlier is gone and OK on an
    // untouched field is refused.
    m_input->_setValue(m_input->_getDefaultValue());
    PopUpTextInfo::o_activated();
}

}  // namespace morvi::popUp
