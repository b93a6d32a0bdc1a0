#pragma once
// The info dialog of a sprint training: its icon, title and task, one box
// per day of the sprint with that day's count and time left, and the total
// against the target.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "achievements/DayItem.h"
#include "achievements/IGAchMediator.h"
#include "fonts/MTextField.h"
#include "gstage/GSpriteElementary.h"
#include "gui/PopUpTextInfo.h"
#include "playerProfile/GlobalAchievements.h"

namespace morvi::achievements {

class PopUpGAchSprintInfo : public gui::PopUpTextInfo {
public:
    static constexpr std::int32_t WIDTH = 660;
    static constexpr std::int32_t DAYS = 5;
    // Wall-clock milliseconds since 1970.
    using Clock = std::function<double()>;

    PopUpGAchSprintInfo(gui::GUIManager& guiManager, foundation::IGlobalStage& globalStage, Clock wallClock);
    ~PopUpGAchSprintInfo() override;

    void _setInfo(bool completed, const IGAchMediator& achievement, const std::string& achievementId);
    // The day boxes only, from the achievement's progress now.
    void _refreshInfo(const IGAchMediator& achievement, const std::string& achievementId);

    DayItem& _getDay(std::size_t index) const { return *m_days[index]; }
    bool _dayShown(std::size_t index) const { return m_days[index]->_getGraphics()->parent() == m_container; }
    fonts::MTextField* _getTotal() const { return m_totalCounter; }
    gstage::GSpriteElementary* _getTotalGroup() const { return m_group; }
    bool _arrowShown() const { return m_arrow->visible(); }

private:
    void o_updateDays(const platform::Value& buckets, std::int32_t days, double dayLength);

    Clock m_wallClock;
    playerProfile::GlobalAchievements m_globalAchievements;
    std::array<std::unique_ptr<DayItem>, DAYS> m_days;
    gstage::GSpriteElementary* m_group;
    gstage::GSpriteElementary* m_arrow;
    fonts::MTextField* m_totalTitle;
    fonts::MTextField* m_totalCounter;
    gstage::GSpriteElementary* m_icon;
};

}  // namespace morvi::achievements
