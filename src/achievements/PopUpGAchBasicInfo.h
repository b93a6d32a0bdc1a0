#pragma once
// The info dialog of a counter training: its icon, title and task, and the
// count so far against the target.

#include <string>

#include "achievements/IGAchMediator.h"
#include "fonts/MTextField.h"
#include "gstage/GSpriteElementary.h"
#include "gui/PopUpTextInfo.h"
#include "playerProfile/GlobalAchievements.h"

namespace morvi::achievements {

class PopUpGAchBasicInfo : public gui::PopUpTextInfo {
public:
    static constexpr std::int32_t WIDTH = 600;
    static constexpr std::int32_t HEIGHT = 340;

    PopUpGAchBasicInfo(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage);
    ~PopUpGAchBasicInfo() override;

    // completed: the training's stored state is "completed".
    void _setInfo(bool completed, const IGAchMediator& achievement, const std::string& achievementId);

    // The icon sprite id of a training; -1 for an id not in the table.
    static std::int32_t _getIcon(const std::string& achievementId);
    // "<green>count</green>/target", as both dialogs show a count.
    static std::string _counterText(std::int32_t count, std::int32_t target);

    fonts::MTextField* _getCounter() const { return m_counter; }
    fonts::MTextField* _getTitle() const { return m_titleText; }
    gstage::GSpriteElementary* _getCounterGroup() const { return m_group; }

private:
    playerProfile::GlobalAchievements m_globalAchievements;
    gstage::GSpriteElementary* m_group;
    fonts::MTextField* m_total;
    fonts::MTextField* m_counter;
    gstage::GSpriteElementary* m_icon;
};

}  // namespace morvi::achievements
