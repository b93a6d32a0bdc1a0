/*
 * Takes the text dialog, replaces its button with two of its own and adds a line for the progress.
 * Both buttons close the dialog before they report, so a listener can open the next screen at
 * once. The fireworks exist only when a runtime was given, so the methods that use them test
 * m_fireWorks first. They are not a child of the container: they go on the GUI layer when the
 * dialog opens and come off it when it closes.
 */
#include "popUp/PopUpWorldCompleted.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "fonts/GFont.h"
#include "gui/LayerConfig.h"
#include "gui/MorviShape.h"
#include "gui/PositionManager.h"
#include "localisation/Localization.h"

namespace morvi::popUp {

namespace {
using localisation::Localization;
constexpr std::int32_t BUTTON_WIDTH = 235;
constexpr std::int32_t BUTTON_GAP = 30;
constexpr std::int32_t CENTER = 20;
}  // namespace

PopUpWorldCompleted::PopUpWorldCompleted(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                                         platform::Runtime* runtime)
    : PopUpTextInfo(guiManager, globalStage, WIDTH, HEIGHT),
      m_progress(fonts::GFont::_getFontMorviSolid(30)),
      m_leaderboard(std::make_unique<gui::ButtonMorvi>(gstage::UserData{}, gui::MorviShape::SIZE_1, 24)),
      m_nextWorld(std::make_unique<gui::ButtonMorvi>(gstage::UserData{}, gui::MorviShape::SIZE_1, 24)) {
    Localization::_mapAndUpdateBasic(m_titleText, "#POPUP_WORLD_COMPLETED_TITLE");
    Localization::_mapAndUpdateBasic(m_mainText, "#POPUP_WORLD_COMPLETED_MAIN_TEXT");
    m_mainText->y(70);
    m_progress->_width(WIDTH);
    m_progress->_alignC();
    m_progress->y(190);
    m_container->addChild(*m_progress);
    m_container->removeChild(*m_apply->_getGraphics());
    Localization::_mapAndUpdateBasic(m_leaderboard->_text, Localization::BUTTON_LEADERBOARD);
    Localization::_mapAndUpdateBasic(m_nextWorld->_text, Localization::BUTTON_CONTINUE);
    // (660 - 470 - 30) / 2 = 80: the buttons start at 80 and 345, and the second ends at 580, 80
    // from the right edge.
    const std::int32_t left = (WIDTH - 2 * BUTTON_WIDTH - BUTTON_GAP) / 2;
    m_leaderboard->_getGraphics()->x(left);
    m_nextWorld->_getGraphics()->x(left + BUTTON_WIDTH + BUTTON_GAP);
    for (gui::ButtonMorvi* b : {m_leaderboard.get(), m_nextWorld.get()}) {
        b->_getGraphics()->y(HEIGHT - 110);
        m_container->addChild(*b->_getGraphics());
    }
    m_leaderboard->SIGNAL_CLICK.add([this](const gstage::UserData&) {
        _activate(false);
        SIGNAL_LEADERBOARD.dispatch();
    });
    m_nextWorld->SIGNAL_CLICK.add([this](const gstage::UserData&) {
        _activate(false);
        SIGNAL_NEXT_WORLD.dispatch();
    });
    // The line reads 100% in green until _setProgress is called.
    _setProgress(1, fonts::GFont::COLOR_GREEN);
    if (runtime) {
        m_fireWorks = std::make_unique<mainMenu::FireWorks>(*runtime);
        // Over the panel.
        m_fireWorks->_getGraphics()->_setLayerId(gui::LayerConfig::VERSION_POPUP);
        // The fireworks lie over the panel and would otherwise take the clicks meant for its
        // buttons.
        m_fireWorks->_getGraphics()->mouseChildren(false);
        m_fireWorks->_getGraphics()->mouseEnabled(false);
    }
}

// Closes here, while m_fireWorks and this class's o_deactivated can still be reached.
PopUpWorldCompleted::~PopUpWorldCompleted() { _activate(false); }

void PopUpWorldCompleted::_setProgress(double ratio, std::uint32_t colour) {
    Localization::_mapAndUpdateAdvanced(m_progress, Localization::COMPLETED, " ", _formatPercentage(ratio), "%");
    m_progress->_colorRedraw(colour);
}

std::string PopUpWorldCompleted::_formatPercentage(double ratio) {
    // Must come before the clamp, which lets a NaN through; converting that to an integer would be
    // undefined. An infinite ratio also becomes 0.
    if (!std::isfinite(ratio)) ratio = 0;
    // The small allowance keeps 0.5577 from becoming 55.78 through rounding noise.
    const double hundredths = std::ceil(std::clamp(ratio, -1e6, 1e6) * 10000 - 1e-7);
    // The clamp limits this to 1e10 either way, which fits the integer and keeps the text well
    // within its 32 characters.
    const long long whole = static_cast<long long>(hundredths);
    char text[32];
    // Trailing zeros are dropped by case: 0.505 gives 5050 and "50.5", 0.1234 gives 1234 and
    // "12.34". As fractions go up, even 0.00001 gives 1 and reads "0.01".
    if (whole % 100 == 0) std::snprintf(text, sizeof text, "%lld", whole / 100);
    else if (whole % 10 == 0) std::snprintf(text, sizeof text, "%.1f", static_cast<double>(whole) / 100);
    else std::snprintf(text, sizeof text, "%.2f", static_cast<double>(whole) / 100);
    return text;
}

void PopUpWorldCompleted::o_activated() {
    PopUpTextInfo::o_activated();
    if (!m_fireWorks) return;
    m_guiManager._getLayer()._addChild(m_fireWorks->_getGraphics());
    const auto centre = gui::PositionManager::_getPosition(CENTER);
    // Both effects start 200 above the centre position, half the dialog's height.
    m_fireWorks->_showFireworks(true, centre.x, centre.y - HEIGHT / 2.0);
    m_fireWorks->_showForce(centre.x, centre.y - HEIGHT / 2.0);
}

void PopUpWorldCompleted::o_deactivated() {
    if (m_fireWorks) m_guiManager._getLayer()._removeChild(m_fireWorks->_getGraphics());
    PopUpTextInfo::o_deactivated();
}

void PopUpWorldCompleted::o_update() {
    PopUpTextInfo::o_update();
    if (m_fireWorks) m_fireWorks->_update();
}

// Sends SIGNAL_CLOSE, which the two buttons do not; the check keeps a further back key from
// reporting again.
void PopUpWorldCompleted::_backClick() {
    if (!_getActivated()) return;
    _activate(false);
    SIGNAL_CLOSE.dispatch();
}

}  // namespace morvi::popUp
