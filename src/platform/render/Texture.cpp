/*
 * Checks a texture's region against its page and derives what drawing needs from it: frame,
 * display size, starting pivot and opacity. Opacity is scanned here only for a region smaller than
 * the page, and is tied to the page version it was read from.
 */
#include "platform/render/Texture.h"

#include <cstddef>
#include <vector>

#include "platform/data/IllegalOperationError.h"
#include "platform/data/IntCast.h"

namespace morvi::platform {

Texture::Texture(std::string id, std::shared_ptr<TexturePage> page, IntRect region, const TextureTrim& trim,
                 double scaleFactor)
    : m_id(std::move(id)), m_page(std::move(page)), m_region(region) {
    if (!m_page) throw IllegalOperationError("texture needs a page");
    // Subtracting from the page size avoids the overflow that x + width could have. On a page 100
    // wide, x = 90 leaves 10, so a width of 20 is refused. The signs are tested first.
    if (region.x < 0 || region.y < 0 || region.width < 0 || region.height < 0 ||
        region.width > m_page->width() - region.x || region.height > m_page->height() - region.y)
        throw IllegalOperationError("texture region outside its page: " + m_id);
    m_frame = TextureFrame::compute(region.width, region.height, trim, scaleFactor);
    m_displayWidth = IntCast::toInt32(region.width * scaleFactor);
    m_displayHeight = IntCast::toInt32(region.height * scaleFactor);
    m_pivotX = m_frame.pivotX;
    m_pivotY = m_frame.pivotY;
    m_wholePage = region.x == 0 && region.y == 0 && region.width == m_page->width() && region.height == m_page->height();
    m_opaqueVersion = m_page->version();
    if (!m_wholePage) m_opaque = o_regionOpaque();
}

bool Texture::o_regionOpaque() const {
    const std::vector<std::uint8_t>& pixels = m_page->pixels();
    if (pixels.empty() || m_region.empty()) return false;
    // An opaque page makes every region in it opaque, which saves the scan.
    if (m_page->opaque()) return true;
    // Most pictures give themselves away at their first transparent corner.
    const std::size_t stride = static_cast<std::size_t>(m_page->width()) * 4;
    for (std::int32_t y = 0; y < m_region.height; ++y) {
        // Points at the alpha byte of the row's first region pixel: on a page 10 wide, region x =
        // 2 and y = 1 start at 40 + 8 + 3 = 51.
        const std::uint8_t* alpha =
            pixels.data() + static_cast<std::size_t>(m_region.y + y) * stride + static_cast<std::size_t>(m_region.x) * 4 + 3;
        for (std::int32_t x = 0; x < m_region.width; ++x)
            if (alpha[static_cast<std::size_t>(x) * 4] != 255) return false;
    }
    return true;
}

// Computed from the frame, not the current pivot, so repeated calls do not add up and a pivot set
// by hand is replaced.
void Texture::setRegistrationPoint(double regX, double regY) {
    m_pivotX = m_frame.registrationPivotX(regX);
    m_pivotY = m_frame.registrationPivotY(regY);
}

}  // namespace morvi::platform
