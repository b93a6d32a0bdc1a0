/*
 * Shows queued notices one at a time, driven by a frame counter. _queue either opens the panel or
 * stores the notice; o_show fills the fields and restarts the counter; o_update derives the
 * opacity from it and, at the end, takes the next notice or closes. The panel stays activated
 * between two queued notices.
 */
#include "popUp/PopUpNotice.h"

#include <algorithm>

#include "config/BitmapkontextNames.h"
#include "config/GraphicsDatabase.h"
#include "fonts/GFont.h"
#include "gui/LayerConfig.h"
#include "gui/PositionManager.h"
#include "gui/PositionsDefinition.h"
#include "localisation/Localization.h"

namespace morvi::popUp {

namespace {
using localisation::Localization;
constexpr std::int32_t TITLE_Y = 12;
constexpr std::int32_t LINE_Y = 56;
// A notice without a line has its title in the middle.
constexpr std::int32_t TITLE_ALONE_Y = 32;
}  // namespace

PopUpNotice::PopUpNotice(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage)
    : PopUpAbstract(guiManager, globalStage),
      m_panel(std::make_unique<gui::Scale9Sprite>(WIDTH - 20, HEIGHT - 20, 10, 10, 10, 10)),
      m_title(fonts::GFont::_getFontMorviYellow(28)),
      m_titleFilled(fonts::GFont::_getFontMorviYellow(28)),
      m_line(fonts::GFont::_getFontMorviSolid(22)) {
    m_container->_setLayerId(gui::LayerConfig::NEWS);
    m_container->mouseEnabled(false);
    m_container->mouseChildren(false);
    gui::PositionManager::_setPosition(gui::PositionsDefinition::_ALIGN_CENTER_TOP, *m_container, -WIDTH / 2, TOP);
    // Must follow _setPosition, because o_top reads the container's x and y as set there and
    // returns that same y when the notice fits.
    m_container->y(o_top(m_container->x()));
    m_panel->_setTexture(config::GraphicsDatabase::_getTexture(config::BitmapkontextNames::blackBg));
    m_container->addChild(*m_panel);
    for (fonts::MTextField* field : {m_title, m_titleFilled}) {
        field->_width(WIDTH - 20);
        field->_alignC();
        field->x(10);
        m_container->addChild(*field);
    }
    m_line->_width(WIDTH - 20);
    m_line->_alignC();
    m_line->x(10);
    m_line->y(LINE_Y);
    m_container->addChild(*m_line);
}

PopUpNotice::~PopUpNotice() {
    _activate(false);
    m_container->removeChildren();
}

// Compares the notice's two edges with its neighbours. With the corner at x 1280 the free space
// ends at 1100; a notice with left 360 ends at 920 and fits on that side, and it must also start
// right of the counter. Otherwise it goes TOP below the lower of the two pictures. If either
// texture is missing, the y already set is kept.
double PopUpNotice::o_top(double left) const {
    // Between the coin counter and the language button where the screen is
    // wide enough, else below the row they stand in.
    const auto counter = gui::PositionManager::_getPosition(gui::PositionsDefinition::_BUTTON_GOLD);
    const auto corner = gui::PositionManager::_getPosition(gui::PositionsDefinition::_ALIGN_RIGHT);
    const auto counterPicture = config::GraphicsDatabase::_getTexture(config::BitmapkontextNames::buttonBg2);
    const auto cornerPicture = config::GraphicsDatabase::_getTexture(config::BitmapkontextNames::buttonBgRec2);
    if (!counterPicture || !cornerPicture) return m_container->y();
    const double counterRight = counter.x + counterPicture->displayWidth();
    const double cornerLeft = corner.x - LANGUAGE_BUTTON_FROM_RIGHT;
    if (left >= counterRight && left + WIDTH <= cornerLeft) return m_container->y();
    return std::max(counter.y + counterPicture->displayHeight(), corner.y + cornerPicture->displayHeight()) + TOP;
}

fonts::MTextField* PopUpNotice::_getTitle() const { return m_filledShown ? m_titleFilled : m_title; }

void PopUpNotice::_queue(Notice notice) {
    if (_getActivated()) {
        m_waiting.push_back(std::move(notice));
        return;
    }
    // Filled before it is activated, so it opens with its own texts and at alpha 0.
    o_show(notice);
    _activate(true);
}

// A non-empty titleKey decides which title field is used; the other is hidden, as it may still
// hold an earlier notice's text. m_filledShown must be set before _getTitle is called below.
void PopUpNotice::o_show(const Notice& notice) {
    m_filledShown = !notice.titleKey.empty();
    if (m_filledShown) Localization::_mapAndUpdateAdvancedSubstitue(m_titleFilled, notice.titleKey, notice.titleArguments);
    else Localization::_mapAndUpdateAdvanced(m_title, notice.title);
    m_title->visible(!m_filledShown);
    m_titleFilled->visible(m_filledShown);
    Localization::_mapAndUpdateAdvanced(m_line, notice.line);
    m_line->visible(!notice.line.empty());
    _getTitle()->y(notice.line.empty() ? TITLE_ALONE_Y : TITLE_Y);
    m_frame = 0;
    m_container->alpha(0);
}

void PopUpNotice::o_update() {
    PopUpAbstract::o_update();
    ++m_frame;
    const std::int32_t total = SHOWN_FRAMES + 2 * FADE_FRAMES;
    // Distance in frames to the nearer end of the 136 frame run. Frame 4 and frame 132 both give 4
    // / 8 = 0.5, frame 68 is clamped to 1, and frame 136 gives 0, so the change of texts happens
    // while nothing is visible.
    const std::int32_t edge = std::min(m_frame, total - m_frame);
    m_container->alpha(std::clamp(static_cast<double>(edge) / FADE_FRAMES, 0.0, 1.0));
    if (m_frame < total) return;
    if (m_waiting.empty()) {
        _activate(false);
        return;
    }
    // o_show takes a reference into the queue, so the entry may be removed only afterwards.
    o_show(m_waiting.front());
    m_waiting.pop_front();
}

}  // namespace morvi::popUp
