/*
 * Builds one row of the list from three text fields and three sprites, all hung under the
 * inherited m_graphics. The constructor fixes sizes and places, the setters fill in the texts, and
 * _setSelected attaches or detaches the highlight and recolours the texts. The sprites come from
 * StaticManager, so the destructor detaches them and hands them back.
 */
#include "leaderBoard/LeaderBoardItem.h"

#include "config/BitmapkontextNames.h"
#include "fonts/GFont.h"
#include "gui/StaticManager.h"

namespace morvi::leaderBoard {

namespace {
using config::BitmapkontextNames;
constexpr double ICON_SCALE = 1 / 1.66;
constexpr std::int32_t TEXT_SIZE = 20;
}  // namespace

LeaderBoardItem::LeaderBoardItem()
    : m_position(fonts::GFont::_getFontMorviSolid(TEXT_SIZE)),
      m_nick(fonts::GFont::_getFontMorviSolid(TEXT_SIZE)),
      m_score(fonts::GFont::_getFontMorviSolid(TEXT_SIZE)),
      m_icon(gui::StaticManager::_getSpriteTextured(BitmapkontextNames::goldFishSmall)),
      m_line(gui::StaticManager::_getSpriteTextured(BitmapkontextNames::leaderBoardLine)),
      m_highlight(gui::StaticManager::_getSpriteTextured(BitmapkontextNames::leaderBoardHighlight)) {
    // Registration top left, as the row lays them out.
    for (gstage::GSpriteElementary* sprite : {m_icon, m_line, m_highlight}) sprite->_setPivotOnTextureByPercent(0, 0);
    // The row is 36 high by _heightItem, so the line at y 35 closes it and the highlight reaches
    // one unit past it.
    m_highlight->_height(37);
    m_line->alpha(0.3);
    m_line->y(35);
    m_icon->_setOffsetScale(ICON_SCALE);
    m_icon->x(310);
    m_icon->y(6);
    const double xs[] = {5, 45, 355};
    fonts::MTextField* fields[] = {m_position, m_nick, m_score};
    for (int i = 0; i < 3; ++i) {
        fields[i]->_widthAutoSize();
        fields[i]->_alignL();
        fields[i]->x(xs[i]);
        fields[i]->y(4);
    }
    for (platform::Node* node : std::initializer_list<platform::Node*>{m_line, m_icon, m_position, m_nick, m_score})
        m_graphics->addChild(*node);
}

LeaderBoardItem::~LeaderBoardItem() {
    m_graphics->removeChildren();
    // The highlight goes back too, whether or not it hangs in the row at that moment.
    for (gstage::GSpriteElementary* sprite : {m_icon, m_line, m_highlight}) gui::StaticManager::_setSprite(sprite);
}

void LeaderBoardItem::_setSelected(bool selected) {
    SliderItemPrototype::_setSelected(selected);
    // The parent test lets the same value come twice without adding or removing the highlight
    // again. Index 0 keeps it behind the texts.
    const bool shown = m_highlight->parent() == m_graphics;
    if (selected && !shown) m_graphics->addChildAt(*m_highlight, 0);
    if (!selected && shown) m_graphics->removeChild(*m_highlight);
    for (fonts::MTextField* field : {m_position, m_nick, m_score})
        field->_colorRedraw(selected ? COLOR_SELECTED : 0xFFFFFF);
}

}  // namespace morvi::leaderBoard
