/*
 * Turns an atlas document into registered sub-textures in two passes over its sprites. The first
 * pass only checks names and regions, the second adds them, and both read through readSprite, so
 * what is added is what was checked. An absent document root yields no sprites and thus an empty
 * atlas.
 */
#include "gstage/AtlasCreator.h"

#include <set>

#include "platform/data/IllegalOperationError.h"
#include "platform/data/IntCast.h"

namespace morvi::gstage {

namespace {

std::int32_t readInt(const pugi::xml_node& node, const char* name, std::int32_t absent) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return absent;
    // Read as a double first, so "12.7" becomes 12.
    return platform::IntCast::toInt32(attribute.as_double());
}

}  // namespace

AtlasCreator::AtlasCreator(platform::TextureRegistry& textures) : m_textures(textures) {}

// A power of two has a single bit set: 64 & 63 is 0, while 96 & 95 is 64. The test for a positive
// size comes first because 0 would otherwise pass.
bool AtlasCreator::isPowerOfTwo(std::int32_t size) { return size > 0 && (size & (size - 1)) == 0; }

AtlasCreator::Sprite AtlasCreator::readSprite(const pugi::xml_node& sprite) {
    Sprite s;
    s.name = sprite.attribute("n").as_string();
    s.region = platform::IntRect{readInt(sprite, "x", 0), readInt(sprite, "y", 0), readInt(sprite, "w", 0),
                                 readInt(sprite, "h", 0)};
    // The trim is passed on as read; checkSprites looks only at the name and the region.
    s.trim = platform::TextureTrim{readInt(sprite, "oX", -1), readInt(sprite, "oY", -1), readInt(sprite, "oW", -1),
                                   readInt(sprite, "oH", -1)};
    return s;
}

std::string AtlasCreator::checkSprites(const pugi::xml_document& xml, std::int32_t width, std::int32_t height) {
    std::set<std::string, std::less<>> names;
    for (const pugi::xml_node node : xml.document_element().children("sprite")) {
        const Sprite s = readSprite(node);
        // An atlas holds one sub-texture per name.
        if (!names.insert(s.name).second) return "sprite \"" + s.name + "\" listed twice";
        const platform::IntRect& r = s.region;
        // Subtracting x from the width, once x is known not to be negative, avoids the overflow
        // that x + w could cause. On a picture 256 wide, x 200 with w 56 fits and w 57 does not.
        if (r.x < 0 || r.y < 0 || r.width < 0 || r.height < 0 || r.width > width - r.x || r.height > height - r.y)
            return "sprite \"" + s.name + "\" is not on the " + std::to_string(width) + " x " +
                   std::to_string(height) + " picture";
    }
    return {};
}

std::shared_ptr<platform::TextureAtlas> AtlasCreator::_createAtlas(const std::string& atlasName,
                                                                   const pugi::xml_document& xml,
                                                                   const platform::Picture& bitmap,
                                                                   double scaleFactor,
                                                                   std::shared_ptr<platform::TexturePage> page) {
    if (!isPowerOfTwo(bitmap.width) || !isPowerOfTwo(bitmap.height))
        throw platform::IllegalOperationError("Atlas bitmap needs to have power of 2 size.");
    // Checked before anything is registered, so that a bad document leaves no half-built atlas.
    if (const std::string error = checkSprites(xml, bitmap.width, bitmap.height); !error.empty())
        throw platform::IllegalOperationError("atlas " + atlasName + ": " + error);
    // The checks above used the bitmap's size, so a page passed in must come from that same
    // picture.
    if (!page) page = std::make_shared<platform::TexturePage>(bitmap);
    std::shared_ptr<platform::TextureAtlas> atlas = m_textures.createAtlas(atlasName, std::move(page), scaleFactor);
    for (const pugi::xml_node node : xml.document_element().children("sprite")) {
        const Sprite s = readSprite(node);
        atlas->addSubTexture(s.name, s.region, s.trim);
    }
    return atlas;
}

}  // namespace morvi::gstage
