/*
 * Shows a sprint training as a row of day boxes followed by the total, or as the total alone once
 * it is completed. _setInfo lays out the whole dialog for a training, while _refreshInfo updates
 * just the boxes and can be called again and again while the dialog is open. Both use
 * o_updateDays, which pairs bucket k with box k and works out the day's state from the clock. The
 * boxes are built once and kept in m_days; a training puts only as many into the container as it
 * has days.
 */
#include "achievements/PopUpGAchSprintInfo.h"

#include <algorithm>
#include <cmath>

#include "achievements/GAchSpritCounterModel.h"
#include "achievements/PopUpGAchBasicInfo.h"
#include "config/BitmapkontextNames.h"
#include "fonts/GFont.h"
#include "graphics/animations/AnimationPicture.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"
#include "playerProfile/GAchDefinitionSpritCounter.h"

namespace morvi::achievements {

using localisation::Localization;

PopUpGAchSprintInfo::PopUpGAchSprintInfo(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage,
                                         Clock wallClock)
    : PopUpTextInfo(guiManager, globalStage),
      m_wallClock(std::move(wallClock)),
      m_group(gui::StaticManager::_getSprite()),
      m_arrow(gui::StaticManager::_getSprite(graphics::AnimationPicture::_texture(config::BitmapkontextNames::signNext))),
      m_totalTitle(fonts::GFont::_getFontMorviSolid(20)),
      m_totalCounter(fonts::GFont::_getFontMorviSolid(50)),
      m_icon(gui::StaticManager::_getSprite()) {
    m_mainText->y(54);
    m_mainText->_height(84);
    m_mainText->_alignVC();
    // Days are numbered from 1, indexes from 0. The boxes stay out of the container until _setInfo
    // places them.
    for (std::size_t k = 0; k < m_days.size(); ++k) m_days[k] = std::make_unique<DayItem>(static_cast<std::int32_t>(k + 1));
    m_arrow->_setScale(0.45, 0.45);
    m_arrow->x(-20);
    m_arrow->y(30);
    m_totalTitle->_width(200);
    m_totalTitle->_alignC();
    Localization::_mapAndUpdateBasic(m_totalTitle, "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_TOTAL");
    m_totalCounter->_widthAutoSize();
    m_totalCounter->_alignL();
    m_totalCounter->x(20);
    m_totalCounter->y(22);
    m_icon->_setScale(0.5, 0.5);
    m_group->addChild(*m_arrow);
    m_group->addChild(*m_totalTitle);
    m_group->addChild(*m_totalCounter);
    m_group->addChild(*m_icon);
    m_container->addChild(*m_group);
}

PopUpGAchSprintInfo::~PopUpGAchSprintInfo() {
    _activate(false);
    // The boxes are freed with m_days after this body, so none may be left in the container. The
    // parent test is needed because only the days of the last training shown are in it.
    for (const auto& day : m_days)
        if (day->_getGraphics()->parent() == m_container) m_container->removeChild(*day->_getGraphics());
    m_group->removeChildren();
    for (auto* s : {m_arrow, m_icon, m_group}) gui::StaticManager::_setSprite(s);
}

void PopUpGAchSprintInfo::_setInfo(bool completed, const IGAchMediator& achievement, const std::string& id) {
    // Null for an unknown id or a training that is not a sprint; target and days are then 0 and no
    // box appears.
    const auto definition = std::dynamic_pointer_cast<const playerProfile::GAchDefinitionSpritCounter>(
        m_globalAchievements._getAchievementsDefinitionsById(id));
    const std::int32_t target = definition ? definition->_count : 0;
    // The dialog has room for five days.
    const std::int32_t days = definition ? std::clamp(definition->_intervals, 0, DAYS) : 0;
    m_icon->_setTexture(graphics::AnimationPicture::_texture(PopUpGAchBasicInfo::_getIcon(id)));
    Localization::_mapAndUpdateBasic(m_titleText, "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_" + id + "_TITTLE");
    Localization::_mapAndUpdateAdvancedSubstitue(m_mainText, "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_" + id + "_MAIN_TEXT",
                                                 std::to_string(target), std::to_string(days));
    // Takes out the boxes of the training shown before, which may have had more days than this
    // one; a completed training shows none.
    for (const auto& day : m_days)
        if (day->_getGraphics()->parent() == m_container) m_container->removeChild(*day->_getGraphics());
    const platform::Value buckets = achievement._getAchievementProgress();
    if (!completed) {
        // A box takes 100 and the total 150, and the row is centred as a whole. Three days make a
        // row of 450: boxes at left, left + 100 and left + 200, the total at left + 300.
        const std::int32_t row = 100 * days + 150;
        const std::int32_t left = (WIDTH - row) / 2;
        for (std::int32_t k = 0; k < days; ++k) {
            gstage::GSpriteElementary* box = m_days[static_cast<std::size_t>(k)]->_getGraphics();
            box->x(left + 100 * k);
            box->y(150);
            m_container->addChild(*box);
        }
        m_group->x(left + 100 * days);
        m_group->y(150);
        o_updateDays(buckets, days, definition ? definition->_timeInterval : 86400000.0);
        m_arrow->visible(true);
        m_icon->x(100);
        m_icon->y(140);
    } else {
        // Without boxes the arrow has nothing to follow, so it is hidden and the total goes to a
        // fixed place. Both branches set arrow, icon and group, because the same dialog would
        // otherwise keep the previous training's layout.
        m_arrow->visible(false);
        m_icon->x(-50);
        m_icon->y(55);
        m_group->x(300);
        m_group->y(150);
    }
    // Buckets of 4, 0 and 7 with a target of 30 read 11/30, and an unreadable list counts as 0. A
    // completed training shows the target instead, as the buckets may already belong to the next
    // one.
    std::int32_t total = 0;
    if (auto list = GAchSpritCounterModel::_getList(buckets))
        for (const GAchSpritCounterModel& b : *list) total += b._count;
    m_totalCounter->_setText(PopUpGAchBasicInfo::_counterText(completed ? target : total, target));
}

void PopUpGAchSprintInfo::_refreshInfo(const IGAchMediator& achievement, const std::string& id) {
    const auto definition = std::dynamic_pointer_cast<const playerProfile::GAchDefinitionSpritCounter>(
        m_globalAchievements._getAchievementsDefinitionsById(id));
    if (!definition) return;
    // Uses the same limit as _setInfo, so it reaches the boxes laid out there. For a completed
    // training they are outside the container and the update is not seen.
    o_updateDays(achievement._getAchievementProgress(), std::clamp(definition->_intervals, 0, DAYS),
                 definition->_timeInterval);
}

void PopUpGAchSprintInfo::o_updateDays(const platform::Value& stored, std::int32_t days, double dayLength) {
    const double now = m_wallClock();
    // Unreadable progress becomes an empty list, which leaves each day waiting.
    const GAchSpritCounterModel::List buckets = GAchSpritCounterModel::_getList(stored).value_or(GAchSpritCounterModel::List{});
    for (std::int32_t k = 0; k < days; ++k) {
        DayItem& box = *m_days[static_cast<std::size_t>(k)];
        // No bucket exists for this day yet, so there is neither a start time nor a count to show.
        if (static_cast<std::size_t>(k) >= buckets.size()) {
            box._statusWait();
            continue;
        }
        const GAchSpritCounterModel& bucket = buckets[static_cast<std::size_t>(k)];
        // With a start of 1000 and a length of 5000, a clock at 4000 leaves 2000; at 6000 nothing
        // is left and the day is completed. A NaN fails the comparison with 0 and so lands in the
        // else branch.
        const double left = bucket._startTime + dayLength - now;
        // A start time that is not a number leaves a day that has not run out.
        if (left <= 0) box._statusCompleted();
        else box._statusTime(std::isnan(left) ? dayLength : left);
        // Reached by running and finished days alike; a waiting day has already left through
        // continue.
        box._count(bucket._count);
    }
}

}  // namespace morvi::achievements
