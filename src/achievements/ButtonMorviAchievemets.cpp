#include "achievements/ButtonMorviAchievemets.h"

#include "fonts/GFont.h"
#include "gui/MorviShape.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"

namespace morvi::achievements {

namespace {
constexpr double BG_SHIFT_X = -24;
constexpr double BG_SHIFT_Y = -18;
constexpr std::int32_t AREA_SIZE = 110;
constexpr double AREA_UP = 10;
constexpr double HIGHLIGHT_STRENGTH = 0.7;
constexpr double LOCK_SCALE = 0.6;
constexpr std::int32_t LOCK_FONT = 25;
constexpr std::int32_t LOCK_WIDTH = 180;
constexpr double LOCK_X = 34;
constexpr double LOCK_Y = -3;
constexpr double LOCK_TURN = 0.682608695652174;
constexpr double LOCKED_GREY = 0.5;
}  // namespace

ButtonMorviAchievemets::ButtonMorviAchievemets(const platform::Runtime& runtime)
    : ButtonMorvi({}, gui::MorviShape::SIZE_ACHIEVEMENT, 24),
      m_highlight(runtime, HIGHLIGHT_STRENGTH),
      m_gain(0, -80, 0, 0) {
    gstage::GSpriteElementary* bg = m_bgTexture->_getGraphics();
    bg->x(bg->x() + BG_SHIFT_X);
    bg->y(bg->y() + BG_SHIFT_Y);
    m_buttonArea->_setSize(AREA_SIZE, AREA_SIZE);
    gstage::GSpriteElementary* area = m_buttonArea->_getGraphics();
    area->y(area->y() - AREA_UP);
    m_highlight._addNode(m_root);
    // The turning flare lies behind everything and shows only while lit.
    m_flare._setSize(1);
    m_flare._getGraphics()->x(46);
    m_flare._getGraphics()->y(49);
    m_flare._getGraphics()->visible(false);
    m_root->addChildAt(*m_flare._getGraphics(), 0);
    m_gain._getGraphics()->x(50);
    m_gain._getGraphics()->y(10);
    m_root->addChild(*m_gain._getGraphics());
}

ButtonMorviAchievemets::~ButtonMorviAchievemets() {
    m_root->removeChild(*m_flare._getGraphics());
    m_root->removeChild(*m_gain._getGraphics());
    if (m_lockHolder) {
        m_lockHolder->removeChildren();
        gui::StaticManager::_setSprite(m_lockHolder);
    }
}

void ButtonMorviAchievemets::_update() {
    m_highlight._update();
    if (m_lighting) m_flare._update();
}

void ButtonMorviAchievemets::_achievemetnsButtonLighting(bool on) {
    m_lighting = on;
    m_flare._getGraphics()->visible(on);
    if (on) m_highlight._showHighlight(LIGHTING_MS);
    else m_highlight._stop();
}

void ButtonMorviAchievemets::_achievemetnsButtonNew() { m_gain._animationStart(); }

void ButtonMorviAchievemets::_achievementsButtonVisible(bool active) {
    gstage::GSpriteElementary* bg = m_bgTexture->_getGraphics();
    if (!active) {
        if (!m_lockHolder) {
            m_lockHolder = gui::StaticManager::_getSprite();
            m_lockHolder->_setScale(LOCK_SCALE, LOCK_SCALE);
            m_lockHolder->x(LOCK_X);
            m_lockHolder->y(LOCK_Y);
            m_lockHolder->rotation(LOCK_TURN);
            m_lockText = fonts::GFont::_getFontMorviSolid(LOCK_FONT, fonts::GFont::COLOR_RED);
            m_lockText->_width(LOCK_WIDTH);
            m_lockText->_alignC();
            localisation::Localization::_mapAndUpdateAdvancedSubstitue(
                m_lockText, localisation::Localization::GLOBAL_ACHIEVEMENTS_LOCK, UNLOCK_LEVEL);
            m_lockHolder->addChild(*m_lockText);
        }
        if (!m_lockHolder->parent()) m_root->addChild(*m_lockHolder);
        bg->red(LOCKED_GREY);
        bg->green(LOCKED_GREY);
        bg->blue(LOCKED_GREY);
    } else {
        if (m_lockHolder && m_lockHolder->parent()) m_lockHolder->parent()->removeChild(*m_lockHolder);
        bg->resetColor();
    }
    m_active = active;
}

void ButtonMorviAchievemets::_rollOverHandler(const platform::NodeMouseEvent& event) {
    if (m_active) ButtonMorvi::_rollOverHandler(event);
}

void ButtonMorviAchievemets::_rollOutHandler(const platform::NodeMouseEvent& event) {
    if (m_active) ButtonMorvi::_rollOutHandler(event);
}

}  // namespace morvi::achievements
