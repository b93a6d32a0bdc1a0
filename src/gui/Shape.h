#pragma once
// A plain rectangle: one pooled sprite stretched to a size in whole pixels
// and tinted. Widgets also use it, invisible, as their tap area.

#include <cstdint>
#include <memory>

#include "gstage/GSpriteElementary.h"
#include "platform/render/Texture.h"

namespace morvi::gui {

class Shape {
public:
    // Registration point at the top-left corner.
    explicit Shape(std::shared_ptr<platform::Texture> texture);
    virtual ~Shape();
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    // The picture becomes widht × height pixels (negative mirrors, 0 hides).
    void _setSize(std::int32_t widht, std::int32_t height);
    // 0xRRGGBB as colour multipliers; alpha stays.
    void _setColor(std::uint32_t color);
    gstage::GSpriteElementary* _getGraphics() const { return m_sprite; }

    std::int32_t _widht = 0;
    std::int32_t _height = 0;

private:
    gstage::GSpriteElementary* m_sprite;
};

}  // namespace morvi::gui
