/*
 * Builds a see-through black strip with a centred text over it near the bottom of the stage; the
 * wording is set by _refresh, not by the constructor. Both hang under one sprite from
 * StaticManager, which the destructor empties and gives back.
 */
#include "leaderBoard/LeaderBoardRequementsInfo.h"

#include "fonts/GFont.h"
#include "foundation/ScreenMetrics.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"

namespace morvi::leaderBoard {

namespace {
constexpr std::int32_t STRIP_HEIGHT = 110;
constexpr double STRIP_ALPHA = 0.65;
constexpr double TEXT_ABOVE_BOTTOM = 250;
constexpr double STRIP_ABOVE_TEXT = 10;
}  // namespace

LeaderBoardRequementsInfo::LeaderBoardRequementsInfo()
    : m_graphics(gui::StaticManager::_getSprite()), m_text(fonts::GFont::_getFontMorviSolid(24)) {
    const auto width = static_cast<std::int32_t>(foundation::ScreenMetrics::_stageDesignWidth());
    const double top = foundation::ScreenMetrics::_stageDesignHeight() - TEXT_ABOVE_BOTTOM;
    m_strip = std::make_unique<gui::ShapeClassic>(width, STRIP_HEIGHT, 0x000000);
    m_strip->_getGraphics()->alpha(STRIP_ALPHA);
    // On a stage 800 high the text starts at 550 and the strip covers 540 to 650.
    m_strip->_getGraphics()->y(top - STRIP_ABOVE_TEXT);
    m_text->_width(width);
    m_text->_alignC();
    m_text->x(0);
    m_text->y(top);
    // The strip goes in first so that it lies behind the text.
    m_graphics->addChild(*m_strip->_getGraphics());
    m_graphics->addChild(*m_text);
}

LeaderBoardRequementsInfo::~LeaderBoardRequementsInfo() {
    m_graphics->removeChildren();
    gui::StaticManager::_setSprite(m_graphics);
}

void LeaderBoardRequementsInfo::_refresh(std::int32_t completed, std::int32_t required) {
    m_text->_disposeTexture();
    localisation::Localization::_mapAndUpdateAdvanced(m_text, localisation::Localization::TOP_NEED, completed, "/",
                                                      required, "</font>");
}

}  // namespace morvi::leaderBoard
