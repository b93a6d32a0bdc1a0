#pragma once
// The model of one training category: it counts level results towards the
// category's training in progress and reports the training's completion.

#include <optional>
#include <string>

#include "achievements/GAchLevelResult.h"
#include "platform/data/Value.h"
#include "platform/signals/Signal.h"

namespace morvi::achievements {

class IGAchMediator {
public:
    virtual ~IGAchMediator() = default;

    virtual const std::string& _getCategory() const = 0;
    // One argument: the completed training's id.
    virtual platform::Signal<const std::string&>& _getSignalAchievementCompleted() = 0;
    // The progress in its stored form: {"_count"} for a counter, the list of
    // day buckets {"_count", "_startTime"} for a sprint.
    virtual platform::Value _getAchievementProgress() const = 0;
    // Restores from a stored object, with the category's training in progress (none: the chain is done).
    virtual void _setAchievementProgress(const platform::Value& data, const std::optional<std::string>& achievementId) = 0;
    virtual void _levelCompleted(const GAchLevelResult& result) = 0;
    // Sprints roll their buckets to now; counters do nothing.
    virtual void _refresh() = 0;
    // Starts a training afresh, or ends the chain with ACHIEVEMENT_DONE.
    virtual void _setNewObjective(const std::string& achievementId) = 0;
};

}  // namespace morvi::achievements
