/*
 * Converts a sprint's buckets to stored values and back. Reading is lenient inside a bucket, where
 * a bad field falls back on its own, but strict about the list as a whole, which is refused if it
 * is no list or too long.
 */
#include "achievements/GAchSpritCounterModel.h"

#include "achievements/GAchCounterModel.h"

namespace morvi::achievements {

GAchSpritCounterModel GAchSpritCounterModel::_getGAchSpritCounterModel(const platform::Value& stored) {
    if (!stored.isMap()) return GAchSpritCounterModel(0, NAN);
    const platform::Value& t = stored["_startTime"];
    double start = NAN;
    if (t.isNumber()) {
        const double v = t.asNumber();
        // Only a usable time replaces the not-a-number; 0 and MAX_TIME themselves pass.
        if (std::isfinite(v) && v >= 0 && v <= MAX_TIME) start = v;
    }
    return GAchSpritCounterModel(GAchCounterModel::_checkedCount(stored["_count"]), start);
}

std::optional<GAchSpritCounterModel::List> GAchSpritCounterModel::_getList(const platform::Value& stored) {
    if (!stored.isList() || stored.items().size() > MAX_BUCKETS) return std::nullopt;
    List out;
    // A broken bucket still takes its place, as count 0 with no start time, so later buckets keep
    // their position.
    for (const platform::Value& bucket : stored.items()) out.push_back(_getGAchSpritCounterModel(bucket));
    return out;
}

platform::Value GAchSpritCounterModel::toValue(const List& buckets) {
    platform::Value::List list;
    for (const GAchSpritCounterModel& b : buckets) list.push_back(b.toValue());
    return platform::Value(std::move(list));
}

platform::Value GAchSpritCounterModel::toValue() const {
    platform::Value v = platform::Value::map();
    v.entries()["_count"] = platform::Value(_count);
    // Not-a-number is no number a store keeps: it is stored as null and read back as not-a-number.
    v.entries()["_startTime"] = std::isnan(_startTime) ? platform::Value() : platform::Value(_startTime);
    return v;
}

}  // namespace morvi::achievements
