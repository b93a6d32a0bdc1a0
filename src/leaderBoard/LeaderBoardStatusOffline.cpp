/*
 * Lays a see-through black strip and a centred red text across the stage near its bottom. The
 * message is set once in the constructor, so there is no refresh method. The sprite comes from
 * StaticManager with a GUI depth and goes back through the matching GUI call in the destructor.
 */
#include "leaderBoard/LeaderBoardStatusOffline.h"

#include "fonts/GFont.h"
#include "foundation/ScreenMetrics.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"

namespace morvi::leaderBoard {

namespace {
constexpr std::int32_t STRIP_HEIGHT = 80;
constexpr double STRIP_ALPHA = 0.5;
constexpr double TEXT_ABOVE_BOTTOM = 175;
constexpr double STRIP_ABOVE_TEXT = 5;
}  // namespace

LeaderBoardStatusOffline::LeaderBoardStatusOffline()
    : m_graphics(gui::StaticManager::_getSpriteGUI(0, nullptr, DEPTH)),
      m_text(fonts::GFont::_getFontMorviSolid(24, fonts::GFont::COLOR_RED)) {
    const auto width = static_cast<std::int32_t>(foundation::ScreenMetrics::_stageDesignWidth());
    const double top = foundation::ScreenMetrics::_stageDesignHeight() - TEXT_ABOVE_BOTTOM;
    m_strip = std::make_unique<gui::ShapeClassic>(width, STRIP_HEIGHT, 0x000000);
    m_strip->_getGraphics()->alpha(STRIP_ALPHA);
    // On a stage 800 high the text starts at 625 and the strip covers 620 to 700.
    m_strip->_getGraphics()->y(top - STRIP_ABOVE_TEXT);
    m_text->_width(width);
    m_text->_alignC();
    m_text->x(0);
    m_text->y(top);
    localisation::Localization::_mapAndUpdateBasic(m_text, localisation::Localization::TOP_YOU_ARE_OFFLINE);
    m_graphics->addChild(*m_strip->_getGraphics());
    m_graphics->addChild(*m_text);
}

LeaderBoardStatusOffline::~LeaderBoardStatusOffline() {
    m_graphics->removeChildren();
    gui::StaticManager::_setSpriteGUI(m_graphics);
}

}  // namespace morvi::leaderBoard
