/*
 * Declares the plain counter model, which is also the base for other counters: a derived class
 * overrides _getCategory and o_counts and inherits the rest. Callers set a training, feed in
 * results and read the progress for storing, while completion goes out through the inherited
 * signal.
 */
#pragma once
// The memory counter: counts each level first won with the gold fish
// (rank "ach4") towards its training in progress.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "achievements/GAchAbstract.h"
#include "achievements/GAchCounterModel.h"
#include "achievements/IGAchMediator.h"
#include "playerProfile/GAchDefinitionCounter.h"

namespace morvi::achievements {

class GAchMemory : public GAchAbstract, public IGAchMediator {
public:
    GAchMemory(const playerProfile::GlobalAchievements& table, Clock wallClock);

    const std::string& _getCategory() const override;
    platform::Signal<const std::string&>& _getSignalAchievementCompleted() override {
        return SIGNAL_ACHIEVEMENT_COMPLETED;
    }
    platform::Value _getAchievementProgress() const override { return m_progress.toValue(); }
    void _setAchievementProgress(const platform::Value& data, const std::optional<std::string>& achievementId) override;
    void _levelCompleted(const GAchLevelResult& result) override;
    // Nothing to do: this count does not depend on the time.
    void _refresh() override {}
    void _setNewObjective(const std::string& achievementId) override;

    std::int32_t _getCount() const { return m_count; }
    // None while the chain is done.
    const std::shared_ptr<const playerProfile::GAchDefinitionCounter>& _getDefinition() const { return m_definition; }

protected:
    // Asked only while a training is defined; true adds exactly one to the count.
    virtual bool o_counts(const GAchLevelResult& result) const;

private:
    void o_define(const std::optional<std::string>& achievementId);

    std::int32_t m_count = 0;
    // The storable twin of m_count; both must change together, or _getAchievementProgress gives a
    // stale count.
    GAchCounterModel m_progress;
    std::shared_ptr<const playerProfile::GAchDefinitionCounter> m_definition;
};

}  // namespace morvi::achievements
