/*
 * Builds its chain greedily: each round scans what is left of the list for the match closest to
 * the record taken last, moves it to the chain and searches on from there. The list arrives by
 * value, so erasing from it leaves the caller's own list untouched.
 */
#include "engine/core/managers/NearestChain.h"

#include "engine/core/vo/FishLifesVO.h"

namespace morvi::engine {

namespace {

bool sameKindAndLifes(const SettingsVO& a, const SettingsVO& b) {
    if (a._id != b._id) return false;
    const auto* fishA = dynamic_cast<const FishLifesVO*>(&a);
    const auto* fishB = dynamic_cast<const FishLifesVO*>(&b);
    // Two records of one kind still do not match unless both carry lives.
    return fishA && fishB && fishA->_lifes == fishB->_lifes;
}

}  // namespace

std::vector<SettingsPtr> NearestChain::_sortNerestByLife(const SettingsPtr& start, std::vector<SettingsPtr> list,
                                                         std::int32_t max) {
    std::vector<SettingsPtr> chain;
    // The limit is tested below only after a record has been added, so without this check a `max`
    // of 0 would give one record.
    if (!start || max <= 0) return chain;
    SettingsPtr current = start;
    const std::size_t rounds = list.size();
    // The number of rounds is fixed beforehand because the list shrinks by one each round; testing
    // against its current size would stop about halfway.
    for (std::size_t round = 0; round < rounds; ++round) {
        std::ptrdiff_t nearest = -1;
        std::int64_t best = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!sameKindAndLifes(*list[i], *current)) continue;
            const std::int64_t distance = _distanceSquared(*list[i], *current);
            // `<=`: of equally near records the later one.
            if (nearest < 0 || distance <= best) {
                nearest = static_cast<std::ptrdiff_t>(i);
                best = distance;
            }
        }
        // Nothing of the kind and lives is left: later rounds would find nothing either.
        if (nearest < 0) break;
        current = list[static_cast<std::size_t>(nearest)];
        list.erase(list.begin() + nearest);
        chain.push_back(current);
        if (static_cast<std::int32_t>(chain.size()) >= max) break;
    }
    return chain;
}

}  // namespace morvi::engine
