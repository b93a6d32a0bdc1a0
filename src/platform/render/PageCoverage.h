#pragma once
// What a page's pixels hold, cell by cell (CELL x CELL texels): nothing at
// all, fully opaque, or a mix. The ring of one texel around a cell counts
// too: a picture drawn with smoothing reads a texel beyond the one it stands
// on. The renderer leaves empty cells of a large sprite out and draws its
// solid ones without blending: the same pixels, fewer of them to blend.

#include <cstdint>
#include <vector>

namespace morvi::platform {

class PageCoverage {
public:
    enum class Cell : std::uint8_t { Empty, Solid, Mixed };
    static constexpr std::int32_t CELL = 16;

    PageCoverage() = default;
    // Over premultiplied RGBA pixels, top row first.
    PageCoverage(std::int32_t width, std::int32_t height, const std::uint8_t* rgba);

    bool known() const { return !m_cells.empty(); }
    std::int32_t columns() const { return m_columns; }
    std::int32_t rows() const { return m_rows; }
    // Mixed outside the grid.
    Cell at(std::int32_t column, std::int32_t row) const;

private:
    std::int32_t m_columns = 0;
    std::int32_t m_rows = 0;
    std::vector<Cell> m_cells;
};

}  // namespace morvi::platform
