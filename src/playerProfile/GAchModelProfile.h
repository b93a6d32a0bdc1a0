#pragma once
// The newest completed training that the trainings buttons point out, and
// whether the trainings window was opened since. Stored as a plain object
// with the fields "_achievementId" and "_showed".

#include <optional>
#include <string>

#include "platform/data/Value.h"

namespace morvi::playerProfile {

class GAchModelProfile {
public:
    explicit GAchModelProfile(std::optional<std::string> achievementId, bool showed = false);

    // A missing or non-text id gives none; the flag is its truthiness.
    static GAchModelProfile _getGAchModelProfile(const platform::Value& stored);
    platform::Value toValue() const;

    bool operator==(const GAchModelProfile&) const = default;

    std::optional<std::string> _achievementId;  // "" when there is none to point out
    bool _showed;
};

}  // namespace morvi::playerProfile
