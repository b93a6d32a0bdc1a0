#pragma once
// Where one training stands, as the profile keeps it in its list of training
// statuses: a plain object with exactly the four fields "_achievementId",
// "_categoryId", "_state" and "_shared".

#include <optional>
#include <string>

#include "platform/data/Value.h"

namespace morvi::playerProfile {

class GAchStatus {
public:
    static inline const std::string STATE_LOCK = "lock";
    static inline const std::string STATE_PROGRESS = "progress";
    static inline const std::string STATE_COMPLETED = "completed";

    GAchStatus(std::optional<std::string> achievementId, std::optional<std::string> categoryId,
               std::optional<std::string> state = STATE_LOCK, bool shared = false);

    // Field for field, unchecked: a missing or non-text field gives none (not
    // the constructor's default), a flag is its truthiness.
    static GAchStatus _getGAchStatus(const platform::Value& stored);
    // The stored form; a field without text is stored as null.
    platform::Value toValue() const;

    bool operator==(const GAchStatus&) const = default;

    std::optional<std::string> _achievementId;
    std::optional<std::string> _categoryId;
    std::optional<std::string> _state;
    bool _shared;
};

}  // namespace morvi::playerProfile
