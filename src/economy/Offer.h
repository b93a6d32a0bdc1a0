#pragma once
// A time-limited coin offer: which one (its id is also the category of its
// price rows in the coin account), when it started and how long it runs, on
// the wall clock. Stored in the profile as the map of these fields.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Value.h"

namespace morvi::economy {

class Offer {
public:
    static inline const std::string SUPERWEAPON_TRANSFORM = "offer-superweapon-transform";
    static inline const std::string SUPERWEAPON_IMPLOSION = "offer-superweapon-implosion";
    static inline const std::string SUPERWEAPON_ALL = "offer-superweapon-all";
    static inline const std::string SKIN_ALIEN = "offer-skin-alien";
    static inline const std::string SKIN_POOP = "offer-skin-poop";
    static inline const std::string SKIN_CANDY = "offer-skin-candy";
    static inline const std::string SKIN_ALL = "offer-skin-all";
    static inline const std::string SOLUTION = "offer-solution";
    // The eight, in the order a fresh queue lists them before it is shuffled.
    static const std::vector<std::string>& _ids();
    static bool _isOfferId(const std::string& id);

    Offer(std::string id, double startTime, double duration);

    // The super weapons (rule engine manager ids) whose prices the offer changes.
    std::vector<std::int32_t> _weaponIds() const;
    bool _isSolutionOffer() const { return _id == SOLUTION; }
    // The skins ("ALIEN", ...) whose prices it changes.
    std::vector<std::string> _skinIds() const;
    // Milliseconds left at the wall-clock time now, from 0 to the duration.
    double _timeLeft(double now) const;

    platform::Value _toValue() const;
    // None for a stored offer that is no offer: an unknown id, or times that
    // are not finite numbers or a duration that is not positive.
    static std::optional<Offer> _fromValue(const platform::Value& stored);

    std::string _id;
    double _startTime;
    double _duration;
};

}  // namespace morvi::economy
