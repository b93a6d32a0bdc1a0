#pragma once
// The memory sprint: counts each level first won with the gold fish into the
// day buckets of its training in progress; the training is done when the
// buckets of its last intervals hold its target together.

#include <memory>
#include <optional>
#include <string>

#include "achievements/DayIncerementControler.h"
#include "achievements/GAchAbstract.h"
#include "achievements/GAchSpritCounterModel.h"
#include "achievements/IGAchMediator.h"
#include "playerProfile/GAchDefinitionSpritCounter.h"

namespace morvi::achievements {

class GAchMemoryList : public GAchAbstract, public IGAchMediator {
public:
    static constexpr std::int64_t INTERVAL_MS = 86400000;

    GAchMemoryList(const playerProfile::GlobalAchievements& table, Clock wallClock);

    const std::string& _getCategory() const override;
    platform::Signal<const std::string&>& _getSignalAchievementCompleted() override {
        return SIGNAL_ACHIEVEMENT_COMPLETED;
    }
    platform::Value _getAchievementProgress() const override { return GAchSpritCounterModel::toValue(*m_list); }
    void _setAchievementProgress(const platform::Value& data, const std::optional<std::string>& achievementId) override;
    void _levelCompleted(const GAchLevelResult& result) override;
    void _refresh() override;
    void _setNewObjective(const std::string& achievementId) override;

    const GAchSpritCounterModel::List& _getBuckets() const { return *m_list; }
    // None while inert.
    const std::shared_ptr<const playerProfile::GAchDefinitionSpritCounter>& _getDefinition() const {
        return m_definition;
    }

protected:
    virtual bool o_counts(const GAchLevelResult& result) const;

private:
    std::shared_ptr<const playerProfile::GAchDefinitionSpritCounter> o_definitionOf(const std::string& id) const;

    std::shared_ptr<GAchSpritCounterModel::List> m_list = std::make_shared<GAchSpritCounterModel::List>();
    std::shared_ptr<const playerProfile::GAchDefinitionSpritCounter> m_definition;
    std::unique_ptr<DayIncerementControler> m_controler;
};

}  // namespace morvi::achievements
