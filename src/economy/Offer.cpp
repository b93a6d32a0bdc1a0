/*
 * Maps an offer's id to the weapons or skins it reprices and works out its remaining time from the
 * start and the duration. _toValue and _fromValue are a pair: the three keys written by one are
 * the ones the other demands.
 */
#include "economy/Offer.h"

#include <algorithm>
#include <cmath>

namespace morvi::economy {

namespace {
constexpr std::int32_t WEAPON_TRANSFORM = 15;
constexpr std::int32_t WEAPON_IMPLOSION = 16;
}  // namespace

const std::vector<std::string>& Offer::_ids() {
    static const std::vector<std::string> ids = {SUPERWEAPON_TRANSFORM, SUPERWEAPON_IMPLOSION, SUPERWEAPON_ALL,
                                                 SKIN_ALIEN,            SKIN_POOP,             SKIN_CANDY,
                                                 SKIN_ALL,              SOLUTION};
    return ids;
}

bool Offer::_isOfferId(const std::string& id) {
    return std::find(_ids().begin(), _ids().end(), id) != _ids().end();
}

Offer::Offer(std::string id, double startTime, double duration)
    : _id(std::move(id)), _startTime(startTime), _duration(duration) {}

// An offer without weapons gives an empty list; SUPERWEAPON_ALL gives {15, 16}.
std::vector<std::int32_t> Offer::_weaponIds() const {
    if (_id == SUPERWEAPON_TRANSFORM) return {WEAPON_TRANSFORM};
    if (_id == SUPERWEAPON_IMPLOSION) return {WEAPON_IMPLOSION};
    if (_id == SUPERWEAPON_ALL) return {WEAPON_TRANSFORM, WEAPON_IMPLOSION};
    return {};
}

std::vector<std::string> Offer::_skinIds() const {
    if (_id == SKIN_ALIEN) return {"ALIEN"};
    if (_id == SKIN_POOP) return {"POOP"};
    if (_id == SKIN_CANDY) return {"CANDY"};
    if (_id == SKIN_ALL) return {"ALIEN", "POOP", "CANDY"};
    return {};
}

// A clock set back before the start leaves the whole duration, no more.
double Offer::_timeLeft(double now) const { return std::clamp(_startTime + _duration - now, 0.0, _duration); }

platform::Value Offer::_toValue() const {
    return platform::Value(platform::Value::Map{
        {"_id", platform::Value(_id)}, {"_startTime", platform::Value(_startTime)}, {"_duration", platform::Value(_duration)}});
}

std::optional<Offer> Offer::_fromValue(const platform::Value& stored) {
    // The types are checked before the values are read; one mistyped field rejects the whole
    // entry.
    if (!stored.isMap() || !stored["_id"].isText() || !stored["_startTime"].isNumber() ||
        !stored["_duration"].isNumber())
        return std::nullopt;
    Offer offer(stored["_id"].asText(), stored["_startTime"].asNumber(), stored["_duration"].asNumber());
    // The positive duration also matters to _timeLeft, whose clamp needs an upper bound not below
    // 0. With a start of 1000 and a duration of 500 it gives 300 at 1200, 0 at 1600 and 500 at
    // 900.
    if (!_isOfferId(offer._id) || !std::isfinite(offer._startTime) || !std::isfinite(offer._duration) ||
        offer._duration <= 0)
        return std::nullopt;
    return offer;
}

}  // namespace morvi::economy
