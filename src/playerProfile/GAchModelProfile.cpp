/*
 * Converts the record to a stored map and back; both directions spell the same two keys, so
 * renaming one means changing both.
 */
#include "playerProfile/GAchModelProfile.h"

namespace morvi::playerProfile {

GAchModelProfile::GAchModelProfile(std::optional<std::string> achievementId, bool showed)
    : _achievementId(std::move(achievementId)), _showed(showed) {}

GAchModelProfile GAchModelProfile::_getGAchModelProfile(const platform::Value& stored) {
    const platform::Value& id = stored["_achievementId"];
    return GAchModelProfile(id.isText() ? std::optional<std::string>(id.asText()) : std::nullopt,
                            stored["_showed"].truthy());
}

platform::Value GAchModelProfile::toValue() const {
    platform::Value v = platform::Value::map();
    // None is stored as null and reads back as none, while "" stays a text.
    v["_achievementId"] = _achievementId ? platform::Value(*_achievementId) : platform::Value();
    v["_showed"] = _showed;
    return v;
}

}  // namespace morvi::playerProfile
