/*
 * Lays the credits out once as a vertical column, then moves every line up by the current speed on
 * each update. The first activation builds the lines, with m_currentHeight as the running offset,
 * and every activation puts them back at their stored offsets near the stage's bottom edge. A line
 * that has left at the top re-enters below, which makes the scroll endless. Stage-wide mouse
 * listeners, attached only while the screen is active, switch the speed.
 */
#include "mainMenu/ScreenCredits.h"

#include "fonts/GFont.h"
#include "foundation/ScreenMetrics.h"
#include "platform/runtime/StageEvent.h"

namespace morvi::mainMenu {

namespace {
std::int32_t stageWidth() {
    return static_cast<std::int32_t>(foundation::ScreenMetrics::_stageDesignWidth());
}
}  // namespace

ScreenCredits::ScreenCredits(gui::GUIManager& guiManager, foundation::IGlobalStage& globalManager)
    : ScreenDefault(guiManager, SCREEN_CREDITS), m_globalManager(globalManager) {
    // The handlers are kept as members because the same ones must be passed when adding and when
    // removing the listeners.
    m_onMouseDown = [this](const platform::StageEvent&) { m_speed = SPEED_PRESSED; };
    m_onMouseUp = [this](const platform::StageEvent&) { m_speed = SPEED_NORMAL; };
}

ScreenCredits::~ScreenCredits() {
    m_globalManager._removeEventListener(platform::StageEvent::MOUSE_DOWN, m_onMouseDown);
    m_globalManager._removeEventListener(platform::StageEvent::MOUSE_UP, m_onMouseUp);
    // The panel does not exist until the first activation, so a screen that was never opened has
    // none to remove.
    if (m_bgPopUp) m_guiManager._getLayer()._removeChild(m_bgPopUp->_getGraphics());
}

// The width is read only after the text is set, since centring depends on the final width. The
// offset stored in m_titles is what later activations start from.
void ScreenCredits::o_add(fonts::MTextField* field, const std::string& text) {
    field->_widthAutoSize();
    field->_setText(text);
    field->x(static_cast<std::int32_t>((stageWidth() - field->_width()) / 2));
    field->y(m_currentHeight);
    m_titles.push_back({field, m_currentHeight});
    m_graphics->addChild(*field);
}

// The gap is added before the line is placed, so the first title sits at 40, a name after it at 64
// (22 + 2 more) and a following title at 104.
void ScreenCredits::_addTitle(const std::string& title) {
    m_currentHeight += m_spaceTitle;
    o_add(fonts::GFont::_getFontMorviYellow(14), title);
}

void ScreenCredits::_addName(const std::string& title) {
    m_currentHeight += m_spaceLine;
    m_currentHeight += 2;
    o_add(fonts::GFont::_getFontMorviSolid(20), title);
}

void ScreenCredits::_addEmptySpaceLine() { m_currentHeight += m_spaceLine; }

// Must run only once, because each call appends to m_titles and m_currentHeight. The finished
// column is 826 high: 7 titles of 40, 20 names of 24 and 3 empty lines of 22.
void ScreenCredits::o_build() {
    _addTitle("GAME DESIGN");
    _addName("VERA KOLLAR");
    _addTitle("PROGRAMMING");
    _addName("TOMAS BRENIK");
    _addTitle("ART AND ANIMATION");
    _addName("IDA SVORAK");
    _addTitle("MUSIC AND SOUND");
    _addName("PAVOL MERAN");
    _addTitle("LEVEL DESIGN");
    _addName("LUCIA HADRAVA");
    _addName("MAREK OSTEN");
    _addTitle("PRODUCER");
    _addName("EDITA RUZOVA");
    _addTitle("THANKS TO");
    _addName("JONAS FELBER FOR HIS 2D ENGINE");
    _addEmptySpaceLine();
    for (const char* name : {"KAROL DUNAJ", "NELA PRIEVOZ", "ADAM SEKERKA", "BIBIANA TOLAR", "FILIP VRANA",
                             "GRETA LOMNIC", "IVAN ZABRODY", "KLARA MIKUSA", "OLIVER PASTOR", "SONA BELAN",
                             "VIKTOR HOLKA"}) {
        _addName(name);
    }
    _addEmptySpaceLine();
    _addEmptySpaceLine();
    _addName("DEDICATED TO THE WHOLE STROLLER TEAM");
    _setBackButton(SCREEN_EXTRA);
    m_bgPopUp = std::make_unique<gui::BgPopUp>(0);
    m_bgPopUp->_ligthEnabled(false);
}

void ScreenCredits::_activate() {
    // Building has to come before the rest: the code below uses the panel without a null check,
    // and the base puts the back button on the layer only if it already exists.
    if (!m_inicialized) {
        m_inicialized = true;
        o_build();
    }
    const double start = foundation::ScreenMetrics::_stageDesignHeight() - START_ABOVE_BOTTOM;
    // Restarts the scroll from the top of the credits. On a stage 600 high, the first title
    // (offset 40) starts at 590.
    for (const TittlePosition& line : m_titles) line._text->y(line._originalPositionY + start);
    m_guiManager._getLayer()._addChild(m_bgPopUp->_getGraphics());
    ScreenDefault::_activate();
    m_globalManager._addEventListener(platform::StageEvent::MOUSE_DOWN, m_onMouseDown);
    m_globalManager._addEventListener(platform::StageEvent::MOUSE_UP, m_onMouseUp);
}

void ScreenCredits::_deactivate() {
    if (m_bgPopUp) m_guiManager._getLayer()._removeChild(m_bgPopUp->_getGraphics());
    ScreenDefault::_deactivate();
    m_globalManager._removeEventListener(platform::StageEvent::MOUSE_DOWN, m_onMouseDown);
    m_globalManager._removeEventListener(platform::StageEvent::MOUSE_UP, m_onMouseUp);
}

void ScreenCredits::_update() {
    for (const TittlePosition& line : m_titles) {
        double y = line._text->y() - m_speed;
        // The line returns to where the last credit starts on activation, as that one's offset
        // equals m_currentHeight. With a height of 826 and a stage of 600 this gives 1376.
        if (y <= WRAP_Y) y = m_currentHeight + foundation::ScreenMetrics::_stageDesignHeight() - START_ABOVE_BOTTOM;
        line._text->y(y);
    }
    ScreenDefault::_update();
}

}  // namespace morvi::mainMenu
