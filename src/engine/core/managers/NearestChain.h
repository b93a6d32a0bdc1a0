#pragma once
// The walk the two chain managers (transform weapon, bosses' life change)
// share: from a fish to the nearest fish of its kind and lives, then to the
// one nearest to that, and so on.

#include <cstdint>
#include <vector>

#include "engine/core/SettingsVO.h"

namespace morvi::engine {

class NearestChain {
public:
    NearestChain() = delete;

    // At most `max` records of `list`, each the nearest to the one before it
    // (the first the nearest to `start`, normally `start` itself), all of
    // `start`'s kind and lives. Of equally near records the later in the list wins.
    static std::vector<SettingsPtr> _sortNerestByLife(const SettingsPtr& start, std::vector<SettingsPtr> list,
                                                      std::int32_t max);

    // Squared distance between the cells of two records.
    static std::int64_t _distanceSquared(const SettingsVO& a, const SettingsVO& b) {
        const std::int64_t dx = a._xGrid - b._xGrid;
        const std::int64_t dy = a._yGrid - b._yGrid;
        return dx * dx + dy * dy;
    }
};

}  // namespace morvi::engine
