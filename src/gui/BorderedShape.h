/*
 * Declares the frame that skins derive from: a subclass passes in its textures and calls _setSize,
 * and users put the root from _getGraphics on display.
 */
#pragma once
// A rectangle drawn from a background, four stretched lines and four
// corners laid over the line ends; every piece stays inside the size.

#include <array>
#include <cstdint>
#include <memory>

#include "gstage/GSpriteElementary.h"
#include "gui/Shape.h"
#include "platform/render/Texture.h"

namespace morvi::gui {

class BorderedShape {
public:
    using TexturePtr = std::shared_ptr<platform::Texture>;

    // Leaves the pieces unstretched at their starting places until _setSize is called.
    BorderedShape(TexturePtr topLine, TexturePtr bottonLine, TexturePtr lefLine, TexturePtr rightLine,
                  TexturePtr leftTopCorner, TexturePtr rightTopCorner, TexturePtr leftBottomCorner,
                  TexturePtr rightBottomCorner, TexturePtr background);
    virtual ~BorderedShape();
    // A copy would hand the same pooled sprites back twice.
    BorderedShape(const BorderedShape&) = delete;
    BorderedShape& operator=(const BorderedShape&) = delete;

    void _setSize(std::int32_t width, std::int32_t height);
    // The sprite stays the frame's own: take it off display before the frame is destroyed, as the
    // pool may then reuse it.
    gstage::GSpriteElementary* _getGraphics() const { return m_root; }

protected:
    // Borrowed from StaticManager, like the eight pieces below, and returned in the destructor.
    gstage::GSpriteElementary* m_root;
    std::unique_ptr<Shape> m_background;
    gstage::GSpriteElementary* m_topLine;
    gstage::GSpriteElementary* m_bottomLine;
    gstage::GSpriteElementary* m_leftLine;
    gstage::GSpriteElementary* m_rightLine;
    gstage::GSpriteElementary* m_leftTopCorner;
    gstage::GSpriteElementary* m_rightTopCorner;
    gstage::GSpriteElementary* m_leftBottomCorner;
    gstage::GSpriteElementary* m_rightBottomCorner;
};

}  // namespace morvi::gui
