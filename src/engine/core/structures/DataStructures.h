#pragma once
// The state of one level: every record listed once by kind and once by cell.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/structures/TileGraph.h"

namespace morvi::engine {

class DataStructures {
public:
    static constexpr std::size_t KIND_LISTS = 14;
    using KindLists = std::array<std::vector<SettingsPtr>, KIND_LISTS>;

    DataStructures() = default;
    DataStructures(const DataStructures&) = delete;
    DataStructures& operator=(const DataStructures&) = delete;

    void _init(std::int32_t width, std::int32_t height);
    // The record's kind must be 0..13 and its cell on the grid.
    void _push(const SettingsPtr& record);
    // Each list only if it holds the record; an absent record changes nothing.
    // Gives the index the record had in its kind list, -1 when it was not there.
    std::ptrdiff_t _remove(const SettingsPtr& record);
    // Moves the record between cell lists only: the caller writes the new
    // coordinates afterwards. The new cell must lie on the grid.
    void _changePostion(const SettingsPtr& record, std::int32_t xNew, std::int32_t yNew);
    // The live list of one kind (an empty list for a kind outside 0..13).
    const std::vector<SettingsPtr>& _getEntitiesByType(std::int32_t kind) const;
    const KindLists& _getAllEntities() const { return _entities; }
    std::vector<std::vector<TileNode>>& _getGraph() { return _tileGraph._getGraph(); }
    const std::vector<std::vector<TileNode>>& _getGraph() const { return _tileGraph._getGraph(); }
    TileGraph& _getTileGraph() { return _tileGraph; }
    const TileGraph& _getTileGraph() const { return _tileGraph; }
    // A deep copy: new records, filled into the cells kind by kind.
    std::unique_ptr<DataStructures> _clone() const;

    // Whether the record stands on the grid (on the cell of its coordinates).
    bool _contains(const SettingsVO& record) const;

    std::int32_t _widht = 0;
    std::int32_t _height = 0;

private:
    KindLists _entities;
    TileGraph _tileGraph;
};

}  // namespace morvi::engine
