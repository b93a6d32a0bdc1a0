#include "platform/render/PageCoverage.h"

#include <algorithm>
#include <cstddef>

namespace morvi::platform {

PageCoverage::PageCoverage(std::int32_t width, std::int32_t height, const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0 || !rgba) return;
    m_columns = (width + CELL - 1) / CELL;
    m_rows = (height + CELL - 1) / CELL;
    const auto columns = static_cast<std::size_t>(m_columns);
    const auto cells = columns * static_cast<std::size_t>(m_rows);
    // Per cell, over its texels and the ring of one texel around it: the AND
    // and the OR of their alphas.
    std::vector<std::uint8_t> all(cells, 255), any(cells, 0);
    std::vector<std::uint8_t> rowAll(columns), rowAny(columns);
    for (std::int32_t y = 0; y < height; ++y) {
        const std::uint8_t* alpha = rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4 + 3;
        for (std::int32_t c = 0; c < m_columns; ++c) {
            const std::int32_t from = std::max(0, c * CELL - 1), to = std::min(width, (c + 1) * CELL + 1);
            std::uint8_t a = 255, o = 0;
            for (std::int32_t x = from; x < to; ++x) {
                a &= alpha[static_cast<std::size_t>(x) * 4];
                o |= alpha[static_cast<std::size_t>(x) * 4];
            }
            rowAll[static_cast<std::size_t>(c)] = a;
            rowAny[static_cast<std::size_t>(c)] = o;
        }
        // The row belongs to its own cell row, and to the ring of the one above or below at their edges.
        for (std::int32_t r = std::max(0, y / CELL - 1); r <= std::min(m_rows - 1, y / CELL + 1); ++r) {
            if (y < r * CELL - 1 || y > (r + 1) * CELL) continue;
            const std::size_t at = static_cast<std::size_t>(r) * columns;
            for (std::size_t c = 0; c < columns; ++c) {
                all[at + c] &= rowAll[c];
                any[at + c] |= rowAny[c];
            }
        }
    }
    m_cells.resize(cells);
    for (std::size_t i = 0; i < cells; ++i)
        m_cells[i] = any[i] == 0 ? Cell::Empty : all[i] == 255 ? Cell::Solid : Cell::Mixed;
}

PageCoverage::Cell PageCoverage::at(std::int32_t column, std::int32_t row) const {
    if (column < 0 || row < 0 || column >= m_columns || row >= m_rows) return Cell::Mixed;
    return m_cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) + static_cast<std::size_t>(column)];
}

}  // namespace morvi::platform
