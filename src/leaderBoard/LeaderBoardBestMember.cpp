/*
 * Assembles a row from sprites and text fields at fixed offsets under one root sprite, which
 * callers place as a whole. The sprites are borrowed from StaticManager on construction and handed
 * back on destruction.
 */
#include "leaderBoard/LeaderBoardBestMember.h"

#include "config/BitmapkontextNames.h"
#include "fonts/GFont.h"
#include "gui/StaticManager.h"

namespace morvi::leaderBoard {

namespace {
// About 0.6, so a texture 100 wide is drawn about 60 wide.
constexpr double ICON_SCALE = 1 / 1.66;
constexpr std::int32_t TEXT_SIZE = 21;
}  // namespace

LeaderBoardBestMember::LeaderBoardBestMember(std::int32_t trophyID)
    : m_graphics(gui::StaticManager::_getSprite()),
      m_trophy(gui::StaticManager::_getSpriteTextured(trophyID)),
      m_icon(gui::StaticManager::_getSpriteTextured(config::BitmapkontextNames::goldFishSmall)),
      m_nick(fonts::GFont::_getFontMorviSolid(TEXT_SIZE)),
      m_score(fonts::GFont::_getFontMorviSolid(TEXT_SIZE)) {
    for (gstage::GSpriteElementary* sprite : {m_trophy, m_icon}) {
        sprite->_setPivotOnTextureByPercent(0, 0);
        sprite->_setOffsetScale(ICON_SCALE);
    }
    m_icon->x(310);
    m_icon->y(6);
    m_nick->x(45);
    m_score->x(355);
    for (fonts::MTextField* field : {m_nick, m_score}) {
        field->_widthAutoSize();
        field->_alignL();
        field->y(4);
    }
    // The element type is spelled out because sprites and text fields are different pointer types,
    // from which no common list type can be deduced.
    for (platform::Node* node : std::initializer_list<platform::Node*>{m_trophy, m_icon, m_nick, m_score})
        m_graphics->addChild(*node);
}

LeaderBoardBestMember::~LeaderBoardBestMember() {
    // Children are detached first, so no sprite is handed back while still attached to the row.
    m_graphics->removeChildren();
    for (gstage::GSpriteElementary* sprite : {m_trophy, m_icon, m_graphics}) gui::StaticManager::_setSprite(sprite);
}

}  // namespace morvi::leaderBoard
