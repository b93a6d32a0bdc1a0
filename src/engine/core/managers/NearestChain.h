#pragma once
// The walk the two chain managers (transform weapon, bosses' life change)
// share: from a fish to the nearest fish of its kind and lives, then to the
// one nearest to that, and so on.

#include <cstddef>
#include <cstdint>
#include <utility>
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

    // Index of the queue entry nearest to `from` (the first of equally near
    // ones); `record` gives an entry's record. The queue is not empty.
    template <class Queue, class Record>
    static std::size_t _findNearest(const Queue& queue, const SettingsVO& from, Record record) {
        std::size_t nearest = 0;
        std::int64_t best = _distanceSquared(record(queue[0]), from);
        for (std::size_t i = 1; i < queue.size(); ++i) {
            const std::int64_t distance = _distanceSquared(record(queue[i]), from);
            if (distance < best) {
                nearest = i;
                best = distance;
            }
        }
        return nearest;
    }

    // Removes an entry by moving the last one into its place (order is not kept).
    template <class Queue>
    static void _removeFast(Queue& queue, std::size_t index) {
        if (index + 1 != queue.size()) queue[index] = std::move(queue.back());
        queue.pop_back();
    }
};

}  // namespace morvi::engine
