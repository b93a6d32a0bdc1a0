/*
 * Turns a counter's progress into a stored map and back, replacing an unusable count by 0 instead
 * of failing.
 */
#include "achievements/GAchCounterModel.h"

#include <cmath>

namespace morvi::achievements {

std::int32_t GAchCounterModel::_checkedCount(const platform::Value& v) {
    if (!v.isNumber()) return 0;
    const double n = v.asNumber();
    // The range is tested before the cast, since casting a double that does not fit is undefined.
    // 1000000 passes; 1000001, -1 and 2.5 give 0.
    if (!std::isfinite(n) || n < 0 || n > GAchCounterModel::MAX_COUNT || n != std::floor(n)) return 0;
    return static_cast<std::int32_t>(n);
}

GAchCounterModel GAchCounterModel::_getGAchCounterModel(const platform::Value& stored) {
    if (!stored.isMap()) return GAchCounterModel(0);
    return GAchCounterModel(_checkedCount(stored["_count"]));
}

platform::Value GAchCounterModel::toValue() const {
    platform::Value v = platform::Value::map();
    v.entries()["_count"] = platform::Value(_count);
    return v;
}

}  // namespace morvi::achievements
