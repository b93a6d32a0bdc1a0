#pragma once
// A picture to draw: a region of a page with its trim frame, pivot and scale
// factor. It is drawn as a rectangle of the display size (region times scale
// factor, cut to whole units) times the node's scale, centred on the node's
// position minus the pivot times the scale factor; the node's hit area is
// that same rectangle. The pivot belongs to the texture, so every node that
// shows it shares it.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/Rect.h"
#include "platform/render/TextureFrame.h"
#include "platform/render/TexturePage.h"

namespace morvi::platform {

class Texture {
public:
    // The pivot starts as the frame's trim pivot. Raises IllegalOperationError
    // when the region does not lie inside the page.
    Texture(std::string id, std::shared_ptr<TexturePage> page, IntRect region, const TextureTrim& trim = {},
            double scaleFactor = 1);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& id() const { return m_id; }
    const std::shared_ptr<TexturePage>& page() const { return m_page; }
    const IntRect& region() const { return m_region; }  // page pixels
    const TextureFrame& frame() const { return m_frame; }
    double scaleFactor() const { return m_frame.scaleFactor; }
    std::int32_t displayWidth() const { return m_displayWidth; }
    std::int32_t displayHeight() const { return m_displayHeight; }
    // Every pixel of the region is fully opaque, so that drawn at full alpha
    // it hides what lies below whole and needs no blending. Known from the
    // page's pixels when the texture is made; after the page's content
    // changes, from the whole new content. A texture over its whole page asks
    // the page, so a page still being made is not waited for here.
    bool opaque() const {
        return !m_wholePage && m_page->version() == m_opaqueVersion ? m_opaque : m_page->opaque();
    }

    // Texture pixels (not scaled by the scale factor).
    double pivotX() const { return m_pivotX; }
    double pivotY() const { return m_pivotY; }
    void pivot(double x, double y) {
        m_pivotX = x;
        m_pivotY = y;
    }
    // Puts the point (regX, regY) of the untrimmed picture, in fractions of
    // its size from its top-left corner, on the node's position.
    void setRegistrationPoint(double regX, double regY);

private:
    bool o_regionOpaque() const;

    std::string m_id;
    std::shared_ptr<TexturePage> m_page;
    IntRect m_region;
    TextureFrame m_frame;
    std::int32_t m_displayWidth;
    std::int32_t m_displayHeight;
    double m_pivotX;
    double m_pivotY;
    bool m_wholePage = false;
    bool m_opaque = false;
    std::uint64_t m_opaqueVersion = 0;
};

}  // namespace morvi::platform
