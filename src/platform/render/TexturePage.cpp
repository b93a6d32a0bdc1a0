#include "platform/render/TexturePage.h"

#include "platform/data/IllegalOperationError.h"

namespace morvi::platform {

TexturePage::TexturePage(const Picture& picture) : m_width(picture.width), m_height(picture.height) {
    if (!picture.valid()) throw IllegalOperationError("texture page needs a picture with pixels");
    o_copyPremultiplied(picture);
    m_coverage = PageCoverage(m_width, m_height, m_pixels.data());
}

void TexturePage::setPixels(const Picture& picture) {
    if (!picture.valid() || picture.width != m_width || picture.height != m_height)
        throw IllegalOperationError("texture page pixels must keep the page size");
    o_copyPremultiplied(picture);
    m_coverage = PageCoverage();
    m_released = false;
    m_uploaded = false;
    ++m_version;
}

void TexturePage::releasePixels() {
    m_releaseWanted = true;
    if (m_uploaded) {
        m_pixels = {};
        m_released = true;
    }
}

void TexturePage::markUploaded() {
    m_uploaded = true;
    if (m_releaseWanted) {
        m_pixels = {};
        m_released = true;
    }
}

void TexturePage::o_copyPremultiplied(const Picture& picture) {
    m_pixels.resize(picture.rgba.size());
    const std::uint8_t* in = picture.rgba.data();
    std::uint8_t* out = m_pixels.data();
    unsigned allAlpha = 255;
    for (std::size_t i = 0, n = picture.rgba.size(); i < n; i += 4) {
        const unsigned a = in[i + 3];
        out[i + 0] = static_cast<std::uint8_t>((in[i + 0] * a + 127) / 255);
        out[i + 1] = static_cast<std::uint8_t>((in[i + 1] * a + 127) / 255);
        out[i + 2] = static_cast<std::uint8_t>((in[i + 2] * a + 127) / 255);
        out[i + 3] = static_cast<std::uint8_t>(a);
        allAlpha &= a;
    }
    m_opaque = allAlpha == 255;
}

}  // namespace morvi::platform
