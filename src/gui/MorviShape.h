#pragma once
// A button background picked by size id. The recorded size is the texture's
// (without the offset scale); -1 shows nothing and records 0 × 0.

#include <cstdint>

#include "gstage/GSpriteElementary.h"

namespace morvi::gui {

class MorviShape {
public:
    static constexpr std::int32_t EMPTY = -1;
    static constexpr std::int32_t SIZE_1 = 0;
    static constexpr std::int32_t SIZE_2 = 1;
    static constexpr std::int32_t SIZE_3 = 2;
    static constexpr std::int32_t SIZE_4 = 3;
    static constexpr std::int32_t SIZE_RECT_1 = 10;
    static constexpr std::int32_t SIZE_RECT_2 = 11;
    static constexpr std::int32_t SIZE_SHELL_1 = 20;
    static constexpr std::int32_t SIZE_SHELL_3 = 22;
    static constexpr std::int32_t SIZE_ACHIEVEMENT = 23;
    static constexpr std::int32_t SIZE_FREE_COINS = 24;
    static constexpr std::int32_t SIZE_GET_FREE_COINS = 25;
    static constexpr std::int32_t BUY_WORLD = 26;
    // The shell-like backgrounds are drawn for a larger screen.
    static constexpr double SHELL_OFFSET_SCALE = 1 / 1.66;

    // Pooled, no texture, registration point top-left.
    MorviShape();
    ~MorviShape();
    MorviShape(const MorviShape&) = delete;
    MorviShape& operator=(const MorviShape&) = delete;

    // An id outside the table keeps the texture and re-reads its size.
    void _setSize(std::int32_t id);

    std::int32_t _width() const { return m_width; }
    // Not 0: also stretches the picture to that width.
    void _width(std::int32_t value);
    gstage::GSpriteElementary* _getGraphics() const { return m_graphics; }

    gstage::GSpriteElementary* m_graphics;
    std::int32_t _height = 0;

private:
    std::int32_t m_width = 0;
};

}  // namespace morvi::gui
