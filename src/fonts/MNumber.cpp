/*
 * Shows one character at a time by finding its picture in the shared atlas and making it the
 * node's texture.
 */
#include "fonts/MNumber.h"

#include "gstage/GTexture.h"
#include "platform/data/IllegalOperationError.h"

namespace morvi::fonts {

MNumber::MNumber(std::shared_ptr<platform::TextureAtlas> atlas) : m_atlas(std::move(atlas)) {
    mouseEnabled(false);
    mouseChildren(false);
}

void MNumber::_change(const std::string& n) {
    // The name looked up is the character's byte value in decimal, as o_buildAtlas writes it: "7"
    // is found under "55".
    std::shared_ptr<platform::Texture> glyph;
    if (!n.empty() && m_atlas)
        glyph = m_atlas->getSubTexture(std::to_string(static_cast<unsigned char>(n.front())));
    // Thrown before the texture is touched, so the slot keeps its former picture.
    if (!glyph) throw platform::IllegalOperationError("MNumber can't change value to: " + n);
    // Glyphs are untrimmed pictures, so their centre is their registration point.
    gstage::GTexture::_setRegistrationPoint(*glyph, 0.5, 0.5);
    texture(std::move(glyph));
}

}  // namespace morvi::fonts
