/*
 * Builds one day's column of texts and a tick on a single root sprite and switches its looks by
 * visibility alone. The status methods choose between time and tick, while the count replaces the
 * dash through a separate call. A running or completed day therefore needs both calls, and the
 * count has to follow _statusWait, which hides it again.
 */
#include "achievements/DayItem.h"

#include <string>

#include "config/BitmapkontextNames.h"
#include "fonts/GFont.h"
#include "foundation/DateTimeHelper.h"
#include "graphics/animations/AnimationPicture.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"

namespace morvi::achievements {

namespace {

// x is the left edge of a centred field: the count's 0 + 60 / 2 and the time's -20 + 100 / 2 both
// put the middle at 30.
fonts::MTextField* field(std::int32_t size, std::uint32_t color, std::int32_t width, double x, double y) {
    fonts::MTextField* f = fonts::GFont::_getFontMorviSolid(size, color);
    f->_width(width);
    f->_alignC();
    f->x(x);
    f->y(y);
    return f;
}

}  // namespace

DayItem::DayItem(std::int32_t day)
    : m_root(gui::StaticManager::_getSprite()),
      m_label(field(20, 0xFFFFFF, 80, -12, 0)),
      m_countText(field(20, 0xB5FE01, 60, 0, 30)),
      m_time(field(18, 0xFFFFFF, 100, -20, 60)),
      m_dash(field(30, 0xFFFFFF, 60, 0, 22)),
      m_tick(gui::StaticManager::_getSprite(
          graphics::AnimationPicture::_texture(config::BitmapkontextNames::doneBigGreen))) {
    localisation::Localization::_mapAndUpdateAdvanced(m_label, "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_DAY",
                                                      std::to_string(day));
    m_dash->_setText("-");
    m_tick->_setScale(0.42, 0.42);
    m_tick->x(30);
    m_tick->y(70);
    for (platform::Node* n : {static_cast<platform::Node*>(m_label), static_cast<platform::Node*>(m_countText),
                              static_cast<platform::Node*>(m_time), static_cast<platform::Node*>(m_dash),
                              static_cast<platform::Node*>(m_tick)})
        m_root->addChild(*n);
    _statusWait();
}

// The children come off first, so that the root goes back to StaticManager empty.
DayItem::~DayItem() {
    m_root->removeChildren();
    gui::StaticManager::_setSprite(m_tick);
    gui::StaticManager::_setSprite(m_root);
}

void DayItem::_statusWait() {
    m_state = State::Waiting;
    m_tick->visible(false);
    m_countText->visible(false);
    m_time->visible(false);
    m_dash->visible(true);
}

// Leaves the count and the dash as they are; a repeated call just renews the time text.
void DayItem::_statusTime(double millisecondsLeft) {
    m_state = State::Running;
    m_tick->visible(false);
    m_time->visible(true);
    m_time->_setText(foundation::DateTimeHelper::_formatTimeIntervalToShopSortVersion(millisecondsLeft));
}

void DayItem::_statusCompleted() {
    m_state = State::Completed;
    m_tick->visible(true);
    m_time->visible(false);
}

// Does not change the state, and a count of zero shows as 0 rather than as the dash.
void DayItem::_count(std::int32_t count) {
    m_countText->_setText(std::to_string(count));
    m_countText->visible(true);
    m_dash->visible(false);
}

}  // namespace morvi::achievements
