#include "achievements/ButtonMorviAchievemets.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "fonts/GFont.h"
#include "gstage/GTexture.h"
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
// Narrow enough that the words wrap into a block that suits a round face.
constexpr std::int32_t LOCK_WIDTH = 130;
constexpr double LOCK_TURN = 0.682608695652174;
constexpr double LOCKED_GREY = 0.5;
// The picture's round face: 80 of its 230 pixels from its middle; the label
// keeps a little inside it.
constexpr double FACE_SHARE = 80.0 / 115.0;
constexpr double FACE_ROOM = 0.94;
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
            m_lockHolder->rotation(LOCK_TURN);
            // Light on the greyed face, where the game's red was hard to read.
            m_lockText = fonts::GFont::_getFontMorviSolid(LOCK_FONT, fonts::GFont::COLOR_WHITE);
            m_lockText->_width(LOCK_WIDTH);
            m_lockText->_alignC();
            m_lockHolder->addChild(*m_lockText);
            // Every drawing, a language change's included, fits it anew.
            m_lockText->_signalRedrawFont().add([this] { o_fitLockLabel(); });
            localisation::Localization::_mapAndUpdateAdvancedSubstitue(
                m_lockText, localisation::Localization::GLOBAL_ACHIEVEMENTS_LOCK, UNLOCK_LEVEL);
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

void ButtonMorviAchievemets::o_fitLockLabel() {
    // The label is centred on the round face, turned as it is, and made
    // smaller where its words would reach past the face's edge.
    gstage::GSpriteElementary* bg = m_bgTexture->_getGraphics();
    const auto& texture = bg->_getGTexture();
    const std::optional<platform::Rect> box = m_lockText->drawnBounds(m_lockHolder);
    if (!texture || !box) return;
    const double side = gstage::GTexture::_originalWidth(*texture) * bg->_getOffsetScale();
    const double centreX = bg->x() + side / 2, centreY = bg->y() + side / 2;
    const double room = side / 2 * FACE_SHARE * FACE_ROOM;
    const double halfDiagonal = std::hypot(box->width, box->height) / 2;
    const double scale = halfDiagonal > 0 ? std::min(LOCK_SCALE, room / halfDiagonal) : LOCK_SCALE;
    m_lockHolder->_setScale(scale, scale);
    // The box's middle, turned and scaled as the holder draws it, on the face's middle.
    const double bx = (box->x + box->width / 2) * scale, by = (box->y + box->height / 2) * scale;
    const double cs = std::cos(LOCK_TURN), sn = std::sin(LOCK_TURN);
    m_lockHolder->x(centreX - (cs * bx - sn * by));
    m_lockHolder->y(centreY - (sn * bx + cs * by));
}

void ButtonMorviAchievemets::_rollOverHandler(const platform::NodeMouseEvent& event) {
    if (m_active) ButtonMorvi::_rollOverHandler(event);
}

void ButtonMorviAchievemets::_rollOutHandler(const platform::NodeMouseEvent& event) {
    if (m_active) ButtonMorvi::_rollOutHandler(event);
}

}  // namespace morvi::achievements
