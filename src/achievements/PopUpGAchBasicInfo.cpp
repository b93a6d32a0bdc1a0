/*
 * Fills the counter dialog from two sources: the target comes from the training's definition, the
 * count from the progress of its category's model. The constructor sets up the layout once, and
 * _setInfo then replaces texts, icon and positions for whichever training is shown. The icon table
 * and the count format also serve the sprint dialog, which is why sprint trainings are listed here
 * too.
 */
#include "achievements/PopUpGAchBasicInfo.h"

#include <cmath>

#include "achievements/GAchCounterModel.h"
#include "config/BitmapkontextNames.h"
#include "fonts/GFont.h"
#include "graphics/animations/AnimationPicture.h"
#include "gui/StaticManager.h"
#include "localisation/Localization.h"
#include "playerProfile/GAchDefinitionCounter.h"

namespace morvi::achievements {

using config::BitmapkontextNames;
using localisation::Localization;
using playerProfile::GlobalAchievements;

std::int32_t PopUpGAchBasicInfo::_getIcon(const std::string& id) {
    using B = BitmapkontextNames;
    using G = GlobalAchievements;
    // Holds the addresses of the icon variables, so a call reads the values they have at that
    // moment.
    const std::pair<const std::string*, std::int32_t*> icons[] = {
        {&G::MEMORY_1, &B::achMemoryBrain1},     {&G::MEMORY_2, &B::achMemoryBrain2},
        {&G::MEMORY_3, &B::achMemoryBrain3},     {&G::LOGIC_1, &B::achLogicBrain1},
        {&G::LOGIC_2, &B::achLogicBrain2},       {&G::LOGIC_3, &B::achLogicBrain3},
        {&G::MEMORY_LIST_1, &B::achMemoryList1}, {&G::MEMORY_LIST_2, &B::achMemoryList2},
        {&G::MEMORY_LIST_3, &B::achMemoryList3}, {&G::LOGIC_LIST_1, &B::achLogicList1},
        {&G::LOGIC_LIST_2, &B::achLogicList2},   {&G::LOGIC_LIST_3, &B::achLogicList3},
    };
    for (const auto& [name, icon] : icons)
        if (*name == id) return *icon;
    return -1;
}

// The count is not capped: 25 with a target of 20 reads 25/20.
std::string PopUpGAchBasicInfo::_counterText(std::int32_t count, std::int32_t target) {
    return "<font color='#b5fe01'>" + std::to_string(count) + "</font>/" + std::to_string(target);
}

PopUpGAchBasicInfo::PopUpGAchBasicInfo(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage)
    : PopUpTextInfo(guiManager, globalStage, WIDTH, HEIGHT),
      m_group(gui::StaticManager::_getSprite()),
      m_total(fonts::GFont::_getFontMorviSolid(20, 0x999999)),
      m_counter(fonts::GFont::_getFontMorviSolid(50)),
      m_icon(gui::StaticManager::_getSprite()) {
    m_mainText->y(m_mainText->y() - 16);
    m_group->y(HEIGHT - 200);
    m_total->_widthAutoSize();
    Localization::_mapAndUpdateBasic(m_total, "#POPUP_GLOBAL_ACHIEVEMENTS_SPRINT_TOTAL");
    // The field's width has to follow its text, because _setInfo centres the group by that width.
    m_counter->_widthAutoSize();
    m_counter->y(22);
    m_icon->_setScale(0.6, 0.6);
    m_icon->x(-40);
    m_icon->y(50);
    m_group->addChild(*m_total);
    m_group->addChild(*m_counter);
    m_group->addChild(*m_icon);
    m_container->addChild(*m_group);
}

PopUpGAchBasicInfo::~PopUpGAchBasicInfo() {
    _activate(false);
    // Emptied first, so the group does not go back still carrying the texts and the icon.
    m_group->removeChildren();
    gui::StaticManager::_setSprite(m_icon);
    gui::StaticManager::_setSprite(m_group);
}

void PopUpGAchBasicInfo::_setInfo(bool completed, const IGAchMediator& achievement, const std::string& id) {
    // The cast gives null for an unknown id and for a training that is not a counter; the target
    // is then 0.
    const auto definition = std::dynamic_pointer_cast<const playerProfile::GAchDefinitionCounter>(
        m_globalAchievements._getAchievementsDefinitionsById(id));
    const std::int32_t target = definition ? definition->_count : 0;
    const std::int32_t count = GAchCounterModel::_getGAchCounterModel(achievement._getAchievementProgress())._count;
    // A completed training shows its full target, as the model may already count for the next one:
    // with a target of 20 and the model at 3 it reads 20/20. The text is set before the positions,
    // which need its new width.
    m_counter->_setText(_counterText(completed ? target : count, target));
    // A counter 151 wide puts the group at (600 - 151) / 2 = 224.5, cut to 224. The title is
    // placed inside the group: at 91 wide it gets x 30, and if wider than the counter a negative
    // x, so both stay centred on each other.
    m_group->x(std::trunc((WIDTH - m_counter->_width()) / 2.0));
    m_total->x(std::trunc((m_counter->_width() - m_total->_width()) / 2.0));
    m_icon->_setTexture(graphics::AnimationPicture::_texture(_getIcon(id)));
    Localization::_mapAndUpdateBasic(m_titleText, "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_" + id + "_TITTLE");
    Localization::_mapAndUpdateAdvancedSubstitue(m_mainText, "#POPUP_GLOBAL_ACHIEVEMENTS_COUNT_" + id + "_MAIN_TEXT",
                                                 std::to_string(target));
}

}  // namespace morvi::achievements
