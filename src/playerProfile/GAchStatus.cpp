/*
 * Converts a training status to its stored map and back, with the two helpers mirroring each other
 * for the optional texts. The keys appear in both directions and must stay the same.
 */
#include "playerProfile/GAchStatus.h"

namespace morvi::playerProfile {

namespace {

// Any other kind of value, null included, becomes none, so what textOrNull wrote for a missing
// text reads back as missing.
std::optional<std::string> textOrNone(const platform::Value& v) {
    if (v.isText()) return v.asText();
    return std::nullopt;
}

platform::Value textOrNull(const std::optional<std::string>& s) { return s ? platform::Value(*s) : platform::Value(); }

}  // namespace

GAchStatus::GAchStatus(std::optional<std::string> achievementId, std::optional<std::string> categoryId,
                       std::optional<std::string> state, bool shared)
    : _achievementId(std::move(achievementId)),
      _categoryId(std::move(categoryId)),
      _state(std::move(state)),
      _shared(shared) {}

GAchStatus GAchStatus::_getGAchStatus(const platform::Value& stored) {
    // All four arguments are given, so an absent state stays none and does not turn into
    // STATE_LOCK.
    return GAchStatus(textOrNone(stored["_achievementId"]), textOrNone(stored["_categoryId"]),
                      textOrNone(stored["_state"]), stored["_shared"].truthy());
}

platform::Value GAchStatus::toValue() const {
    platform::Value v = platform::Value::map();
    v["_achievementId"] = textOrNull(_achievementId);
    v["_categoryId"] = textOrNull(_categoryId);
    v["_state"] = textOrNull(_state);
    v["_shared"] = _shared;
    return v;
}

}  // namespace morvi::playerProfile
